/*
 * Registers this popup with the popup factory and fills it in two steps. Texts and the button are
 * set once the layout's nodes are loaded, while setupPopup takes the portrait from the encrypted
 * property list that the player's zone data points to. A press of the button is reported as
 * CONTINUE through doCallback.
 */
#include "map/hud/SpecialMonsterPopup.h"

#include "data/PlayerData.h"
#include "data/content/ZoneData.h"
#include "engine/scene/Sprite.h"
#include "shell/popups/PopupFactory.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVCrypto.h"

using namespace engine;

namespace {

// The constructor runs during static initialisation and ties the type to createCCB.
const PopupRegistration registration(Popup::Type::SpecialMonster, &SpecialMonsterPopup::createCCB);

constexpr int CONTINUE = 0;
constexpr Vec2 TITLE_ANCHOR{0.5f, 0.4f};

} // namespace

bool SpecialMonsterPopup::init() {
    m_type = Popup::Type::SpecialMonster;
    return PopupBase::init();
}

void SpecialMonsterPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_startButton->enableExitOnBackButton();
    m_startButton->finalize();
    m_startButton->setTitleBMFontForState("textures/font_zerudar_40.fnt");
    m_startButton->setTitleForState(ZVApp::stringForKey("btn_continue"));
    m_startButton->setTitleColorForState(Color3B::BLACK);
    m_startButton->setLabelAnchorPoint(TITLE_ANCHOR);

    m_header->setString(ZVApp::stringForKey("special_monster_header"));
    m_subHeader->setString(ZVApp::stringForKey("special_monster_sub_header"));
    m_footer->setString(ZVApp::stringForKey("special_monster_footer"));
    Utils::recursiveSetCascadeOpacity(this, true);
}

bool SpecialMonsterPopup::setupPopup() {
    const ValueMap monster =
        ZVCrypto().loadEncryptedValueMapFromFile(ZVApp::playerData()->getZoneData()->getSpecialMonsterPlistPath());
    // Clearing the node first keeps a repeated setup from stacking portraits.
    m_npcImageNode->removeAllChildren();
    // Without a loadable picture the node stays empty, yet the popup still counts as set up.
    if (Sprite* portrait = Utils::loadSpriteSafely(monster.getMap("textures").getString("basic"))) {
        // The framing is a rectangle written as comma-separated numbers, by which the portrait is
        // aligned to its node.
        const std::string framing = monster.getString(CharacterData::getKeyForUIType(CharacterData::UI::Medium));
        CharacterData::alignForUI(Utils::stringToRect(framing, ','), portrait, m_npcImageNode);
        Utils::attachChildToParent(portrait, m_npcImageNode);
    }
    return true;
}

void SpecialMonsterPopup::setEnabled(bool enabled) {
    m_startButton->setEnabled(enabled);
}

void SpecialMonsterPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_startButton) {
        doCallback(CONTINUE);
    }
}
