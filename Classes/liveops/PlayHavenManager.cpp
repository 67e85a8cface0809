/*
 * Shows the content of a monetisation service through a Java bridge and routes its events back to
 * whoever asked for it. showContent queues the callbacks under the placement's name, and the host
 * later reports events by that same name. A closing event ends the oldest waiting showing at once,
 * while a purchase event first runs the shop's flow and ends the showing when that is done. The
 * queues and the last purchase placement are process-wide, so short-lived managers can share them.
 * Deep links take a separate path and are turned into popups of the game.
 */
#include "liveops/PlayHavenManager.h"

#include "engine/core/Scheduler.h"
#include "java/Bridge.h"
#include "liveops/TriggeredPopupManager.h"
#include "shell/Exports.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Streamed.h"
#include "shop/ShopManager.h"

#include <array>
#include <deque>
#include <map>
#include <set>

// No placement is written as "blank", so purchaseDone finds no showing and does nothing if no
// purchase event came before it.
std::string PlayHavenManager::lastPurchasePlacement = "blank";

namespace {

constexpr const char* BRIDGE = "jp/dravik/zvkrealm/PlayHavenBridge";

struct Showing {
    PlayHavenCallbacks callbacks;
    bool dismissed = false;
};

/// The showings of each placement in the order they were asked for. Each showing ends with one dismissal, which
/// belongs to the oldest that waits. The last stays after its dismissal, so that a late or repeated event reaches it.
std::map<std::string, std::deque<Showing>> g_showings;

// With showings A and B waiting, the first event removes A and calls its callback, the second
// marks B as dismissed and calls B's, and a third calls B's again. A placement without showings is
// ignored.
void dismiss(const std::string& placement, int result) {
    const auto entry = g_showings.find(placement);
    if (entry == g_showings.end() || entry->second.empty())
        return;
    std::deque<Showing>& showings = entry->second;
    // A copy, because pop_front destroys the original, and because the callback may show the same
    // placement again, which makes add erase the dismissed showing while its callback still runs.
    const PlayHavenCallbacks::Callback callback = showings.front().callbacks.dismissCallback;
    if (showings.size() > 1)
        showings.pop_front();
    else
        showings.front().dismissed = true;
    if (callback)
        callback(result);
}

void add(const std::string& placement, const PlayHavenCallbacks& callbacks) {
    std::deque<Showing>& showings = g_showings[placement];
    // A dismissed showing must go before the new one is queued, or it would be the oldest and take
    // the new one's dismissal.
    std::erase_if(showings, [](const Showing& showing) { return showing.dismissed; });
    showings.push_back({callbacks});
}

// Picks a popup from the last path part of the link, or from the query value if that part is
// "gift". For "x/gift?kind=energy" the slash is at 1 and the mark at 6, so the target is the 4
// characters "gift", the value is "energy" and the result is RequestEnergy. Unknown targets and
// links without a slash give None.
Popup::Type popupForLink(const std::string& link) {
    const std::size_t slash = link.rfind('/');
    if (slash == std::string::npos)
        return Popup::Type::None;
    const std::size_t mark = link.rfind('?');
    // Without a mark, npos is greater than slash and the huge count is cut at the end of the link.
    // A mark before the last slash does not limit the target either.
    const std::string target = link.substr(slash + 1, mark > slash ? mark - slash - 1 : std::string::npos);
    const std::string query = mark == std::string::npos ? std::string() : link.substr(mark + 1);
    // If the query has no equals sign, npos + 1 wraps to 0 and the whole query is the value, so
    // "gift?bonus" works as well.
    const std::string value = query.substr(query.rfind('=') + 1);

    static const std::map<std::string, Popup::Type> TARGETS = {{"gems", Popup::Type::BuyGems},
                                                               {"invite", Popup::Type::FBInvite},
                                                               {"settings", Popup::Type::Settings},
                                                               {"fblogin", Popup::Type::FBLogin}};
    static const std::map<std::string, Popup::Type> GIFTS = {{"bonus", Popup::Type::BonusCard},
                                                             {"energy", Popup::Type::RequestEnergy}};
    const bool isGift = target == "gift";
    const auto& table = isGift ? GIFTS : TARGETS;
    const auto popup = table.find(isGift ? value : target);
    return popup == table.end() ? Popup::Type::None : popup->second;
}

} // namespace

std::ostream& operator<<(std::ostream& stream, const PlayHavenPlacement& placement) {
    static constexpr std::array NAMES = {"w_appload_news",
                                         "w_generalsale",
                                         "w_targetedsale",
                                         "w_facebooklike",
                                         "w_appload_nonspenderoffer",
                                         "w_zonewin_targetedsale",
                                         "w_zonewin_generalsale",
                                         "w_zonelose_targetedsale"};
    const auto index = static_cast<std::size_t>(placement - PlacementAppLoadNews);
    return stream << (index < NAMES.size() ? NAMES[index] : "??");
}

PlayHavenManager::PlayHavenManager() {
    ZVApp::layerManager()->resynchronizeCallable(this);
}

void PlayHavenManager::showContent(PlayHavenPlacement placement, const PlayHavenCallbacks* callbacks) {
    const std::string name = streamed(placement);
    // Queued before the host is called, so that an event arriving during the call finds its
    // callbacks.
    if (callbacks)
        add(name, *callbacks);
    if (!java::call(BRIDGE, "showContent", name))
        engine::postToEngineThread([name] { dismiss(name, PlayHavenCallbacks::UNAVAILABLE); });
}

void PlayHavenManager::processDeeplink(const std::string& link) {
    if (const Popup::Type popup = popupForLink(link); popup != Popup::Type::None)
        ZVApp::layerManager()->showPopupNotification(this, popup);
}

void PlayHavenManager::reportPurchase(const std::string& productId, int quantity, PlayHavenPurchaseResult result,
                                      const std::string& purchaseText) {
    java::call(BRIDGE, "reportPurchase", productId, getPlayHavenPurchaseResultAsString(result),
               purchaseText.empty() ? "blank" : purchaseText, ZVApp::getShopManager()->getProductPriceById(productId),
               quantity);
}

bool PlayHavenManager::isShowingContent() const {
    return java::call<bool>(BRIDGE, "isShowingContent").value_or(false);
}

// The texts are in the order of the enumerators, and a value outside them gives an empty text.
std::string PlayHavenManager::getPlayHavenPurchaseResultAsString(PlayHavenPurchaseResult result) {
    static constexpr std::array TEXTS = {"PHPurchaseResolutionBuy", "PHPurchaseResolutionCancel",
                                         "PHPurchaseResolutionError", "PHPurchaseResolutionFailure"};
    const auto index = static_cast<std::size_t>(result);
    return index < TEXTS.size() ? TEXTS[index] : "";
}

// The shop's result is ignored: however the purchase ends, the content that started it counts as
// dismissed.
void PlayHavenManager::purchaseDone(int) {
    dismiss(lastPurchasePlacement, PlayHavenCallbacks::DISMISSED);
}

void Java_jp_dravik_zvkrealm_PlayHavenBridge_handleCallback(java::Env*, java::Object*, const std::string& placement,
                                                            const std::string& event, const std::string& product) {
    static const std::set<std::string> DISMISSALS = {"NoThanks", "Emergency", "SelfClose", "BackButton", "Launch"};
    if (DISMISSALS.contains(event)) {
        dismiss(placement, PlayHavenCallbacks::DISMISSED);
    } else if (event == "Purchase") {
        ShopManager* shop = ZVApp::getShopManager();
        // Set before the flow starts, because purchaseDone gets only a result and reads the
        // placement from here.
        PlayHavenManager::lastPurchasePlacement = placement;
        shop->startProductPurchaseFlow(product, shop->getProductTypeById(product), PlayHavenManager::purchaseDone);
    }
}

// The link is only stored here. The popup sequence follows it once the player accepts the news
// popup.
void Java_jp_dravik_zvkrealm_PlayHavenBridge_setCurrentPlayHavenDeeplink(java::Env*, java::Object*,
                                                                         const std::string& link) {
    ZVApp::getTriggeredPopupManager()->setCurrentPlayHavenDeeplink(link);
}
