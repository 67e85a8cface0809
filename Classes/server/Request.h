#pragma once

#include "server/API.h"
#include "social/RequestData.h"

#include <vector>

namespace ServerAPI {

/// Asks between friends, and the items that were sent to the player.
class Request : public API {
public:
    enum class ErrorCode : int { Success = Error::None, Failure = Error::Transport };

    using Ids = std::vector<std::string>;
    using RowsCallback = std::function<void(std::vector<RequestData>, ErrorCode)>;

    /// The zvkId of the row that holds the time before which the bonus-card dialog stays closed.
    static constexpr const char* BONUS_CARD_DIALOG = "bonusCardDialog";

    void askForEnergyFromFacebookIdsAsync(const Ids& facebookIds, RowsCallback callback);
    void askForBonusCardFromFacebookIdsAsync(const Ids& facebookIds, RowsCallback callback);
    /// This and the next call back before they return when there is nothing to send.
    void askForGateKeyFromFacebookIdsAsync(const std::string& gateId, const Ids& facebookIds, RowsCallback callback);
    void sendBonusCardToFacebookIdsAsync(const Ids& facebookIds, bool includeDialogTime, RowsCallback callback);

    void getActiveAskItemsAsync(RowsCallback callback);
    /// The server forgets what it hands over. Items that cannot be granted are left out.
    void getAndRemoveSentItemsAsync(RowsCallback callback);
    void fulfillAsync(const Ids& requestIds, std::function<void(ErrorCode)> callback = {});
    void denyAsync(const Ids& requestIds, std::function<void(ErrorCode)> callback = {});
    void getAskCountAsync(const Ids& facebookIds, std::function<void(int, ErrorCode)> callback);

private:
    using RowsReader = std::function<std::vector<RequestData>(const ServerPackage&)>;

    void requestRows(ServerPackage envelope, RowsReader read, RowsCallback callback);
    void closeAsks(const char* api, const Ids& requestIds, std::function<void(ErrorCode)> callback);
};

} // namespace ServerAPI
