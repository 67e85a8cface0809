#include "desktop/Host.h"
#include "java/Bridge.h"
#include "shell/Exports.h"

#include <array>

namespace desktop {
namespace {

constexpr float VIDEO_SECONDS = 5;
constexpr std::array MESSAGES = {
    "Grimble's Shields: dented by the finest monsters in four worlds!",
    "The Wandering Deck Inn. Soft beds, fair deals, and hardly any goblins.",
    "Madam Ember's potions put the flush back in your cheeks.",
};

/// Shows a card of our own for five seconds in place of an advertising video.
class RewardedVideo : public Service {
public:
    explicit RewardedVideo(Host& host) : m_host(host) {
        java::defineMethod(ACTIVITY, "checkAdAvailable", [this] { return !m_playing; });
        java::defineMethod(ACTIVITY, "showVungle", [this] { play(); });
    }

private:
    void play() {
        // Each report credits a reward, so a second request joins the card that is showing.
        if (m_playing)
            return;
        m_playing = true;
        m_host.showDialog({.title = "A SHORT BREAK",
                           .body = MESSAGES[m_played++ % MESSAGES.size()],
                           .picture = "textures/host_video.png",
                           .seconds = VIDEO_SECONDS,
                           .onButton = [this](int) { finish(); }});
    }

    void finish() {
        m_playing = false;
        Java_jp_dravik_zvkrealm_ZVKActivity_videoADsDone(nullptr, nullptr, true);
    }

    Host& m_host;
    bool m_playing = false;
    std::size_t m_played = 0;
};

const ServiceRegistration<RewardedVideo> registration;

} // namespace
} // namespace desktop
