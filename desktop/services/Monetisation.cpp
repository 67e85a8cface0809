#include "desktop/Host.h"
#include "desktop/services/StoreCatalogue.h"
#include "java/Bridge.h"
#include "shell/Exports.h"

namespace desktop {
namespace {

constexpr const char* BRIDGE = "jp/dravik/zvkrealm/PlayHavenBridge";
constexpr const char* NEWS_PLACEMENT = "w_appload_news";
constexpr const char* BONUS_CARD_LINK = "zavrelik://open/gift?type=bonus";

/// Fills the game's content placements: a news card, a card that offers a value pack, or nothing. Every showing ends,
/// in a later frame, with exactly one event.
class Monetisation : public Service {
public:
    explicit Monetisation(Host& host) : m_host(host) {
        using Text = const std::string&;
        java::defineMethod(BRIDGE, "showContent",
                           [this](Text placement) { m_host.post([this, placement] { show(placement); }); });
        java::defineMethod(BRIDGE, "isShowingContent", [this] { return m_showing; });
        // There is nobody to report to, and the analytics file has the purchase already.
        java::defineMethod(BRIDGE, "reportPurchase", [](Text, Text, Text, Text, std::int32_t) {});
    }

private:
    enum Choice { Decline, Accept };

    void show(const std::string& placement) {
        m_showing = true;
        const auto pack =
            placement.ends_with("generalsale") ? StoreCatalogue().first(StoreProduct::Kind::ValuePack) : std::nullopt;
        if (placement == NEWS_PLACEMENT)
            showNews();
        else if (pack)
            showOffer(placement, *pack);
        else
            finish(placement, "SelfClose");
    }

    void showNews() {
        m_host.showDialog({.title = "TOWN CRIER",
                           .body = "Hear ye! A bonus card from a friend can turn a losing battle into a winning one.",
                           .picture = "textures/host_news.png",
                           .buttons = {{"CLOSE", Dialog::Colour::Red}, {"SHOW ME", Dialog::Colour::Green}},
                           .backButton = Decline,
                           .onButton = [this](int button) { answerNews(button); },
                           .shaded = false});
    }

    void answerNews(int button) {
        if (button == Accept)
            Java_jp_dravik_zvkrealm_PlayHavenBridge_setCurrentPlayHavenDeeplink(nullptr, nullptr, BONUS_CARD_LINK);
        finish(NEWS_PLACEMENT, button == Accept ? "Launch" : "NoThanks");
    }

    void showOffer(const std::string& placement, const StoreProduct& pack) {
        m_host.showDialog({.title = "MARKET DAY",
                           .body = pack.title + " for " + pack.priceText() + "\n\nNo money is charged in this store.",
                           .picture = "textures/host_store.png",
                           .buttons = {{"NO THANKS", Dialog::Colour::Red}, {"GET IT", Dialog::Colour::Green}},
                           .backButton = Decline,
                           .onButton =
                               [this, placement, id = pack.id](int button) {
                                   if (button == Accept)
                                       finish(placement, "Purchase", id);
                                   else
                                       finish(placement, "NoThanks");
                               },
                           .shaded = false});
    }

    void finish(const std::string& placement, const std::string& event, const std::string& product = {}) {
        m_showing = false;
        Java_jp_dravik_zvkrealm_PlayHavenBridge_handleCallback(nullptr, nullptr, placement, event, product);
    }

    Host& m_host;
    bool m_showing = false;
};

const ServiceRegistration<Monetisation> registration;

} // namespace
} // namespace desktop
