/*
 * Explains a game mode in a popup: its name, a note and, for a mode in MODES, a picture.
 * onNodeLoaded has to run before initPopup, which gives the note the width measured there. The
 * static registration ties the popup's type to createCCB.
 */
#include "menus/GameModeHelpPopup.h"

#include "engine/render/SpriteFrameCache.h"
#include "rurered/RUReredManager.h"
#include "shell/popups/PopupFactory.h"

#include <algorithm>

using namespace engine;

namespace {

const PopupRegistration registration(Popup::Type::GameModeHelp, &GameModeHelpPopup::createCCB);

struct Mode {
    std::string_view name;
    const char* frame;
    const char* noteKey;
};

constexpr Mode MODES[] = {{"SHIFT", "gamemode_shift.png", "game_shift_note"},
                          {"TRANSFORM", "gamemode_transform.png", "game_transform_note"}};

} // namespace

void GameModeHelpPopup::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_closeButton->enableExitOnBackButton();
    m_closeButton->finalize();
    // Measured before the note's text is set; afterwards the size could be that of the text.
    m_noteWidth = m_noteLabel->getContentSize().width;
}

void GameModeHelpPopup::initializeAttributes(const Value& attribute) {
    if (attribute.isString()) {
        initPopup(attribute.asString());
    }
}

void GameModeHelpPopup::initPopup(const std::string& mode) {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_popup_backgrounds_2.plist");
    // Names must match exactly, capitals included; any other mode shows its bare name and no
    // picture.
    const Mode* listed = std::ranges::find(MODES, std::string_view(mode), &Mode::name);
    const bool known = listed != std::end(MODES);
    m_gameModeLabel->setString(mode);
    m_noteLabel->setString(ZVApp::stringForKey(known ? listed->noteKey : ""));
    m_noteLabel->setWidth(m_noteWidth);
    if (Sprite* picture = known ? Sprite::createWithSpriteFrameName(listed->frame) : nullptr) {
        const Size room = m_imageAnchor->getContentSize();
        picture->setPosition(room.width / 2, room.height / 2);
        m_imageAnchor->addChild(picture);
    }
}

bool GameModeHelpPopup::setupPopup() {
    m_headerLabel->setString(ZVApp::stringForKey("chaos_is_spreading"));
    return true;
}

void GameModeHelpPopup::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    RUReredManager::getInstance()->play("se_decide");
    // Disabled before the callback, so that a second tap does not run it again.
    m_closeButton->setEnabled(false);
    if (sender == m_closeButton) {
        doCallback();
    }
}
