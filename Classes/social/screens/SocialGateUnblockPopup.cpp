/*
 * Congratulates the player on opening a gate and shows a picture of the next world. setupPopup
 * reads the id of the gate just opened from the player data and finds its picture in NEXT_WORLDS.
 */
#include "social/screens/SocialGateUnblockPopup.h"

#include "data/PlayerData.h"
#include "shell/popups/PopupFactory.h"
#include "social/screens/SocialArt.h"

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::SocialGateUnblock, &SocialGateUnblockPopup::createCCB);

struct NextWorld {
    const char* gate;
    const char* frame;
    float x;
};

// Keyed by the gate that was opened, not by the world shown: "gate_water_0" gives the fire
// picture, shifted to x = 14.
constexpr NextWorld NEXT_WORLDS[] = {
    {"gate_forest_0", "congrats_water.png", 3},
    {"gate_water_0", "congrats_fire.png", 14},
    {"gate_fire_0", "congrats_chaos.png", -1},
};

} // namespace

bool SocialGateUnblockPopup::init() {
    m_type = Popup::Type::SocialGateUnblock;
    SocialArt::loadAtlases();
    return PopupBase::init();
}

void SocialGateUnblockPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_closeBtn->enableExitOnBackButton();
    m_closeBtn->finalize();
    m_headerLabel->setString(ZVApp::stringForKey("header_congratulations"));
    m_subHeaderLabel->setString(ZVApp::stringForKey("next_environment_unlocked_text"));
}

bool SocialGateUnblockPopup::setupPopup() {
    const std::string gate = ZVApp::playerData()->getSgIdJustUnblocked();
    // Clears the last picture, so a repeated setup does not stack two.
    m_mainImgAnchor->removeAllChildren();
    for (const NextWorld& world : NEXT_WORLDS) {
        if (Sprite* picture = gate == world.gate ? Sprite::createWithSpriteFrameName(world.frame) : nullptr) {
            picture->setPositionX(world.x);
            picture->setAnchorPoint({0.5f, 1});
            m_mainImgAnchor->addChild(picture);
        }
    }
    // False when no gate was just opened. An id missing from the table still gives true, with no
    // picture.
    return !gate.empty();
}
