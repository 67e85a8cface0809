#pragma once

#include "shell/popups/PopupCallable.h"

#include <functional>
#include <iosfwd>
#include <string>

enum PlayHavenPlacement : int {
    PlacementNone = 0,
    PlacementAppLoadNews = 43,
    PlacementGeneralSale = 44,
    PlacementTargetedSale = 45,
    PlacementFacebookLike = 46,
    PlacementAppLoadNonSpenderOffer = 47,
    PlacementZoneWinTargetedSale = 48,
    PlacementZoneWinGeneralSale = 49,
    PlacementZoneLoseTargetedSale = 50,
};

/// Writes the name that the service knows the placement by.
std::ostream& operator<<(std::ostream& stream, const PlayHavenPlacement& placement);

enum PlayHavenPurchaseResult : int {
    PHPurchaseResolutionBuy = 0,
    PHPurchaseResolutionCancel = 1,
    PHPurchaseResolutionError = 2,
    PHPurchaseResolutionFailure = 3,
};

/// Only the dismissal is reported on this platform.
struct PlayHavenCallbacks {
    using Callback = std::function<void(int)>;
    /// What dismissCallback gets: the content was closed, or it could not be asked for.
    static constexpr int DISMISSED = 0;
    static constexpr int UNAVAILABLE = 1;

    Callback willGetContentCallback;
    Callback didGetContentCallback;
    Callback willDisplayCallback;
    Callback didDisplayCallback;
    Callback dismissCallback;
    Callback failCallback;
};

class IPlayHavenManager {
public:
    virtual ~IPlayHavenManager() = default;
    virtual void initPlayHaven() = 0;
    virtual void preloadContent(PlayHavenPlacement placement, const PlayHavenCallbacks* callbacks) = 0;
    /// The callbacks are kept for the life of the process; without any, those of the last showing stay.
    virtual void showContent(PlayHavenPlacement placement, const PlayHavenCallbacks* callbacks) = 0;
    virtual void processDeeplink(const std::string& link) = 0;
    virtual void reportPurchase(const std::string& productId, int quantity, PlayHavenPurchaseResult result,
                                const std::string& purchaseText) = 0;
};

/// The monetisation-content service and the deep links of its content. Make one where it is needed.
class PlayHavenManager : public IPlayHavenManager, public PopupCallable {
public:
    PlayHavenManager();

    void initPlayHaven() override {}
    void preloadContent(PlayHavenPlacement, const PlayHavenCallbacks*) override {}
    void showContent(PlayHavenPlacement placement, const PlayHavenCallbacks* callbacks) override;
    void processDeeplink(const std::string& link) override;
    void reportPurchase(const std::string& productId, int quantity, PlayHavenPurchaseResult result,
                        const std::string& purchaseText) override;

    bool isShowingContent() const;
    static std::string getPlayHavenPurchaseResultAsString(PlayHavenPurchaseResult result);
    static void purchaseDone(int);

    /// The placement whose content started the running purchase.
    static std::string lastPurchasePlacement;
};
