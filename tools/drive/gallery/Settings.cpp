#include "drive/Gallery.h"
#include "map/hud/HUDLayer.h"
#include "menus/HelpPopup.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/VirtualScrollView.h"

namespace drive {
namespace {

/// The settings popup after those taps.
Exhibit settings(const std::string& name, const std::vector<std::string>& taps) {
    return {name, [taps](Session& game) {
                showPopup(game, Popup::Type::Settings);
                for (const std::string& target : taps)
                    game.tap(target);
            }};
}

/// The game service's own dialog stands over the settings page and hides its texts; its list fades out under its
/// edge.
std::vector<MeantOverlap> underHostDialog() {
    std::vector<MeantOverlap> meant{{"", "edge_fade"}};
    for (const char* text : {"headerLabel", "versionLabel", "accountLabel", "musicLabel", "soundLabel", "ACCOUNT",
                             "NOTIFICATIONS", "aboutLabel", "CREDITS", "ACHIEVEMENTS"})
        meant.push_back({text, ""});
    return meant;
}

/// What runs on below the help's window fades out under its edge. A drag that starts on a line's box is the line's,
/// not the list's, so the list is taken to its foot directly.
Exhibit help(const std::string& name, const std::string& topic, bool atTheFoot = false) {
    return overlapping(Exhibit{name,
                               [topic, atTheFoot](Session& game) {
                                   ZVApp::layerManager()->getHUD()->showHelpPopup();
                                   game.wait(1);
                                   game.find<HelpPopup>()->activateTitle(topic);
                                   if (atTheFoot)
                                       game.find<VirtualScrollView>()->setContentOffset(engine::Vec2::ZERO);
                               }},
                       {{"", "m_edgeFade"}, {"", "m_topFade"}});
}

const Registered<Exhibit> exhibits[] = {
    settings("settings/main", {}),
    settings("settings/account", {"accountButton"}),
    settings("settings/account-details", {"accountButton", "detailsButton"}),
    // A switch's thumb covers the word that does not apply.
    overlapping(settings("settings/notifications", {"notificationButton", "giftsSwitch"}),
                {{"onLabel", "switch"}, {"offLabel", "switch"}}),
    settings("settings/about", {"aboutButton"}),
    settings("settings/credits", {"creditsButton"}),
    overlapping(settings("settings/play-games-stand-in", {"iconGooglePlayGames"}), underHostDialog()),
    settings("settings/pair-player", {"iconGooglePlayGames", "New profile"}),
    overlapping(Exhibit{"settings/achievements",
                        [](Session& game) {
                            showPopup(game, Popup::Type::Settings);
                            for (const char* target : {"iconGooglePlayGames", "New profile", "okayButton"})
                                game.tap(target);
                            game.until("now paired");
                            game.tap("okayButton");
                            game.tap("iconGooglePlayGames");
                        }},
                underHostDialog()),
    help("help/topics", ""),
    help("help/hands", "Poker Hands Rules"),
    help("help/hands-end", "Poker Hands Rules", true),
    help("help/basic-combat", "Basic Combat"),
    help("help/advanced-combat", "Advanced Combat"),
    help("help/zones", "Zones"),
    help("help/world-map", "World Map"),
    help("help/shop", "Shop"),
    help("help/game-modes", "Game Modes"),
    Exhibit{"help/mode-shift", [](Session& game) { showPopup(game, Popup::Type::GameModeHelp, "SHIFT"); }},
    Exhibit{"help/mode-transform", [](Session& game) { showPopup(game, Popup::Type::GameModeHelp, "TRANSFORM"); }},
};

} // namespace
} // namespace drive
