#pragma once

#include "data/PlayerData.h"
#include "drive/Gallery.h"
#include "drive/Social.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/widgets/ZVControlButton.h"
#include "social/Request.h"
#include "social/ZVSocial.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The shown nodes of a class, in drawing order.
template <class T>
std::vector<T*> allShown() {
    std::vector<T*> found;
    const drive::Sight sight;
    for (const drive::SeenNode& seen : sight.nodes()) {
        if (auto* node = dynamic_cast<T*>(seen.node.get())) {
            found.push_back(node);
        }
    }
    return found;
}

inline void untilNoPopup(drive::Session& game) {
    game.until([] { return !ZVApp::layerManager()->isShowingPopup(); }, "the popup to close");
}

/// Opens the popup, presses the button and plays until the popup has gone.
inline void answerPopup(drive::Session& game, Popup::Type type, const std::string& button) {
    drive::showPopup(game, type);
    game.tap(button);
    untilNoPopup(game);
}

/// A guest on the world map, not yet logged in to the social network.
class SocialGame : public testing::Test {
protected:
    explicit SocialGame(drive::Profile profile = drive::Profile::Middle) : m_game({.profile = profile}) {
        m_game.boot();
    }

    static PlayerData& player() { return *ZVApp::playerData(); }
    static ZVSocial& social() { return *ZVSocial::getInstance(); }
    bool isEnabled(const std::string& button) const {
        return dynamic_cast<ZVControlButton&>(*m_game.find(button)).isEnabled();
    }

    drive::Session m_game;
};
