/*
 * Shows an opponent through two stacked pictures, one in colour and one grey, and switches between
 * them at once or by a cross-fade. A call to showOpponent must come first, since it creates the
 * pictures and the defeat label that the other methods change. The animated switches start a fade
 * only if m_dead differs from the wanted state, but schedule their callback either way. The frame
 * owns the opponent's record and has the status book let go of it before deleting it, unless the
 * record is preserved.
 */
#include "tower/OpponentFrame.h"

#include "battle/combatant/CharacterData.h"
#include "engine/Engine.h"
#include "menus/StatusBook.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVShaders.h"
#include "shell/util/Utils.h"
#include "tower/Towers.h"

using namespace engine;

namespace {

constexpr float FADE_SECONDS = 0.5f;
constexpr float DONE_SECONDS = 1.0f;
constexpr std::uint8_t DEFEAT_LABEL_OPACITY = 155;
constexpr int DEFEAT_LABEL_OUTLINE = 4;
constexpr float DEFEAT_LABEL_KERNING = -8;

// Stops running actions first, as a fade still under way would go on changing the opacity set
// here.
void show(Node* node, bool visible, std::uint8_t opacity = OPAQUE) {
    node->stopAllActions();
    node->setVisible(visible);
    node->setOpacity(opacity);
}

void fade(Node* node, std::uint8_t from, std::uint8_t to) {
    show(node, true, from);
    node->runAction(FadeTo::create(FADE_SECONDS, to));
}

/// Empty when the picture is not installed.
Sprite* addPicture(const CharacterData& character, Node* holder) {
    Sprite* picture = Utils::loadSpriteSafely(character.getTexturePath());
    if (picture) {
        const Rect rect = character.getRectForUI(CharacterData::UI::Tower);
        const Size room = holder->getContentSize();
        // The origin of the rect is an offset from the holder's centre, not from its corner.
        picture->setPosition(Vec2(room.width / 2, room.height / 2) + rect.origin);
        // Only the width decides the scale: a rect 200 wide and a picture 400 wide give 0.5.
        picture->setScale(rect.size.width / picture->getContentSize().width);
    } else {
        // An empty sprite stands in, so the callers can fade and hide the picture without a null
        // check.
        picture = Sprite::create();
    }
    holder->addChild(picture);
    return picture;
}

} // namespace

OpponentFrame::OpponentFrame() = default;

// Defined here because the header only forward-declares CharacterData, and unique_ptr needs the
// complete type to delete it.
OpponentFrame::~OpponentFrame() {
    dropCharacter();
}

void OpponentFrame::dropCharacter() {
    if (m_preserve) {
        // Gives up the record without deleting it. The pointer is then null, so the book is left
        // alone below.
        std::ignore = m_character.release();
    }
    if (m_statusBook && m_character && m_statusBook->getOpponentData() == m_character.get()) {
        m_statusBook->invalidateOpponentData();
    }
    m_character.reset();
}

void OpponentFrame::showOpponent(const std::string& name, std::unique_ptr<CharacterData> character,
                                 float defeatLabelSize) {
    dropCharacter();
    m_character = std::move(character);
    m_statusBook = ZVApp::layerManager()->getStatusBook();
    setName(name);
    loadImage();
    m_overlay->setOpacity(0);
    if (!m_defeatLabel) {
        createDefeatLabel(defeatLabelSize);
    }
}

void OpponentFrame::loadImage() {
    m_spriteNode->removeAllChildren();
    m_colorPicture = addPicture(*m_character, m_spriteNode);
    // Added after the colour picture, so it lies on top of it.
    m_greyPicture = addPicture(*m_character, m_spriteNode);
    m_greyPicture->setGLProgram(ZVShaders::getGLProgram(ZVShaders::GRAYSCALE));
    m_greyPicture->setVisible(false);
}

void OpponentFrame::createDefeatLabel(float size) {
    m_defeatLabel = Label::createWithTTF(ZVApp::stringForKey("banner_defeat"), Towers::FONT, size, Size::ZERO,
                                         TextHAlignment::Center);
    m_defeatLabel->enableOutline(Color4B::BLACK, DEFEAT_LABEL_OUTLINE);
    m_defeatLabel->setAdditionalKerning(DEFEAT_LABEL_KERNING);
    show(m_defeatLabel, false, DEFEAT_LABEL_OPACITY);
    m_defeatNode->addChild(m_defeatLabel);
    m_defeatNode->setCascadeOpacityEnabled(true);
}

void OpponentFrame::showLook(bool dead) {
    m_dead = dead;
    show(m_defeatLabel, dead, DEFEAT_LABEL_OPACITY);
    show(m_colorPicture, !dead);
    show(m_greyPicture, dead);
    show(m_overlay, dead);
    lookChanged();
}

// Redraws even when m_dead is already true, so it also brings the screen into line after setDead.
void OpponentFrame::kill() {
    showLook(true);
}

void OpponentFrame::unKill() {
    if (m_dead) {
        showLook(false);
    }
}

void OpponentFrame::killAnim(const Done& done) {
    if (!m_dead) {
        m_dead = true;
        fade(m_defeatLabel, 0, DEFEAT_LABEL_OPACITY);
        // Colour fades out while grey fades in over the same half second.
        fade(m_colorPicture, OPAQUE, 0);
        fade(m_greyPicture, 0, OPAQUE);
        fade(m_overlay, 0, OPAQUE);
        lookChanged();
    }
    scheduleDone(done);
}

void OpponentFrame::unKillAnim(const Done& done) {
    if (m_dead) {
        m_dead = false;
        fade(m_defeatLabel, OPAQUE, 0);
        fade(m_colorPicture, 0, OPAQUE);
        fade(m_greyPicture, OPAQUE, 0);
        fade(m_overlay, OPAQUE, 0);
        lookChanged();
    }
    scheduleDone(done);
}

// Holds one callback, so a later call replaces one still waiting. The one-second wait outlasts the
// half-second fade, so the new look has settled by then.
void OpponentFrame::scheduleDone(const Done& done) {
    m_done = done;
    scheduleOnce(&OpponentFrame::doAnimDoneCallback, DONE_SECONDS);
}

void OpponentFrame::doAnimDoneCallback(float) {
    // Calls a copy, so the function stays alive even if it replaces m_done or destroys the frame.
    if (const Done done = m_done) {
        done();
    }
}
