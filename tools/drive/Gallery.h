#pragma once

#include "drive/Registry.h"
#include "drive/Session.h"
#include "drive/TextCover.h"
#include "engine/io/Value.h"
#include "shell/ZVLayerType.h"
#include "shell/popups/Popup.h"

#include <functional>
#include <string>
#include <vector>

class ZoneMapLayer;

namespace drive {

/// One picture of the gallery. Each area lists its own in a file under gallery/:
///
///     const Registered<Exhibit> exhibits[] = {
///         Exhibit{"menus/settings", [](Session& game) { showPopup(game, Popup::Type::Settings); }},
///     };
struct Exhibit {
    /// "area/what".
    std::string name;
    /// Brings it up on a game that has just booted.
    std::function<void(Session&)> show;
    Profile profile = Profile::Middle;
    /// Played between showing and the picture, for entrances to end.
    double settleSeconds = 1.5;
    /// Off, there is only the engine and the host.
    bool bootsGame = true;
    /// Off, it is staged without what should follow it, and the monkey does not begin there.
    bool playsOn = true;
    /// Texts that it means to show under another node.
    std::vector<MeantOverlap> meantOverlaps;
};

/// The same exhibit, marked as one that the monkey cannot play on from.
inline Exhibit staged(Exhibit exhibit) {
    exhibit.playsOn = false;
    return exhibit;
}

/// The same exhibit, which means to show these texts under other nodes.
inline Exhibit overlapping(Exhibit exhibit, std::vector<MeantOverlap> meant) {
    exhibit.meantOverlaps = std::move(meant);
    return exhibit;
}

/// Those whose name holds the pattern, which may have wildcards. Throws Failure when there is none.
std::vector<Exhibit> exhibitsMatching(const std::string& pattern);

/// A game for the exhibit: its ready-made player, on a screen 640 wide and this high.
SessionOptions optionsFor(const Exhibit& exhibit, int height);

/// Boots the game when the exhibit needs it, brings the exhibit up and plays on until its entrances have ended.
void showExhibit(Session& game, const Exhibit& exhibit);

/// These ask the screen manager directly, and play until the thing has come in.
void showScreen(Session& game, ZVLayerType type);
void showPopup(Session& game, Popup::Type type, const engine::Value& attribute = {});
void showAlert(Session& game, Popup::AlertType type);
/// Makes that zone the current one and opens its screen, closing the notices that greet the player there.
ZoneMapLayer* enterZone(Session& game, int zone);

} // namespace drive
