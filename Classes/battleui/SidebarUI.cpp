/*
 * Lays out one side's buttons from a scene file, slides them in, fades them out and passes presses
 * on to callbacks. Loading attaches the gauge pieces and puts a hint button over the gauge and
 * each spell, so the hint lists are filled only after onNodeLoaded. Opening and closing each keep
 * their completion in a member until the closing action of their sequence runs it. The pass
 * overlay has its own actions, apart from those of the bar.
 */
#include "battleui/SidebarUI.h"

#include "battle/combatant/CharacterData.h"
#include "battleui/tray/CharacterTray.h"
#include "engine/Engine.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

#include <algorithm>

using namespace engine;

namespace {

struct Slide {
    float delay;
    float seconds;
};

/// For the pass button, the three spells and the gauge.
constexpr std::array<Slide, 5> OPENING_SLIDES = {
    {{0, 0.3f}, {0.25f, 0.2f}, {0.35f, 0.2f}, {0.45f, 0.1f}, {0.55f, 0.2f}}};
// The end of the last slide: the gauge starts at 0.55 and takes 0.2 seconds. It must grow with the
// table above, or the completion runs too early.
constexpr float OPENING_SECONDS = 0.75f;
/// In widths of the bar.
constexpr float SLIDE_START = 2;
constexpr float FADE_SECONDS = 0.5f;
constexpr float FLASH_PAUSE = 0.25f;
constexpr float FLASH_REST = 5;

void showInfo(const char* key) {
    ZVApp::layerManager()->showBattleInfo(ZVApp::stringForKey(key));
}

} // namespace

SidebarUI* SidebarUI::createCCB() {
    auto* bar = loadScene<SidebarUI>("SidebarUI.ccbi");
    if (bar) {
        bar->setScale(ZVApp::designScalar());
    }
    return bar;
}

bool SidebarUI::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spells.plist");
    addSelector("spellButtonPressed", &SidebarUI::magicButtonPressed);
    return Node::init();
}

void SidebarUI::onNodeLoaded(Node*, NodeLoader*) {
    m_passOverlay->setOpacity(0);
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/ui_common.plist");

    ZVControlButton* gauge = getWildCardButton();
    const Vec2 center = gauge->getContentSize() / 2;
    Utils::attachChildToParent(m_gaugeFill, gauge);
    m_gaugeFill->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    // With the bottom left corner as anchor, the centred fill keeps its lower edge in place when
    // its height changes.
    m_gaugeFill->setPosition(center - m_gaugeFill->getContentSize() / 2);
    Utils::attachChildToParent(m_gaugeFullIcon, gauge);
    m_gaugeFullIcon->setPosition(center);

    getButtons().finalize();
    // Hint buttons copy the size, scale and position of the button they cover, so they are made
    // once the buttons are finalized.
    m_wildCardHintButton = addHintButton(gauge, &SidebarUI::buttonPressed);
    for (ZVControlButton* button : m_magicButtons) {
        m_magicHintButtons.push_back(addHintButton(button, &SidebarUI::magicHintPressed));
        m_magicHintButtons.back()->setVisible(false);
    }
    Utils::recursiveSetCascadeOpacity(this, true);
}

ZVControlButton* SidebarUI::addHintButton(ZVControlButton* covered, void (SidebarUI::*handler)(Ref*, ControlEvent)) {
    ZVControlButton* hint = ZVControlButton::create();
    hint->setPreferredSize(covered->getContentSize());
    hint->setScale(covered->getScaleX(), covered->getScaleY());
    hint->setPosition(covered->getPosition());
    hint->addHandler(this, handler);
    hint->setUserData(static_cast<int>(Hint::None));
    hint->finalize();
    // The hint shares the parent of the button it covers, so it moves with that button when the
    // parent slides or turns.
    covered->getParent()->addChild(hint);
    return hint;
}

void SidebarUI::initWithCharacterTray(CharacterTray* tray) {
    if (!m_characterTray) {
        m_characterTray = tray;
    }
}

void SidebarUI::pause() {
    Node::pause();
    m_gaugeFullIcon->pause();
}

void SidebarUI::resume() {
    Node::resume();
    m_gaugeFullIcon->resume();
}

std::vector<Node*> SidebarUI::widgets() const {
    // The order must match OPENING_SLIDES, and there may be no more nodes than its five entries,
    // since doOpen steps through both together.
    std::vector<Node*> nodes = {getPassButton()};
    for (const ZVControlButton* button : m_magicButtons) {
        nodes.push_back(button->getParent());
    }
    nodes.push_back(m_gaugeRoot);
    return nodes;
}

void SidebarUI::turnWidgetsUpright() {
    for (Node* widget : widgets()) {
        // The opposite angle cancels the bar's own: on a bar turned by 180 each widget gets -180.
        widget->setRotation(-getRotation());
    }
}

void SidebarUI::doOpen(float delay, std::function<void()> completion) {
    m_openCompletion = std::move(completion);
    const float width = getContentSize().width;
    auto slide = OPENING_SLIDES.begin();
    for (Node* widget : widgets()) {
        // On a bar 100 wide a widget starts at 200 and comes to rest at 50, the middle; its height
        // stays as it was.
        widget->setPositionX(SLIDE_START * width);
        MoveTo* move = MoveTo::create(slide->seconds, Vec2(width / 2, widget->getPositionY()));
        widget->runAction(Sequence::create(DelayTime::create(delay + slide->delay), EaseBackOut::create(move)));
        ++slide;
    }
    runAction(
        Sequence::create(DelayTime::create(delay + OPENING_SECONDS), CallFunc::create(this, &SidebarUI::doOpened)));
}

void SidebarUI::doClose(float delay, std::function<void()> completion) {
    m_closeCompletion = std::move(completion);
    runAction(Sequence::create(DelayTime::create(delay), FadeOut::create(FADE_SECONDS), Hide::create(),
                               CallFunc::create(this, &SidebarUI::doClosed)));
}

void SidebarUI::doOpened() {
    // The member is emptied before the call, so the completion runs once and may itself ask for
    // another opening without its new completion being lost.
    if (const auto completion = std::exchange(m_openCompletion, nullptr)) {
        completion();
    }
}

void SidebarUI::doClosed() {
    if (const auto completion = std::exchange(m_closeCompletion, nullptr)) {
        completion();
    }
}

void SidebarUI::flashPassButton() {
    m_passOverlay->stopAllActions();
    // The first flash waits five seconds; resetPassButton within that time stops the wait, and the
    // loop never begins.
    m_passOverlay->runAction(Sequence::create(DelayTime::create(FLASH_REST),
                                              CallFunc::create(this, &SidebarUI::flashLoop, m_passOverlay.get())));
}

void SidebarUI::flashLoop(Node* overlay) {
    // Each call builds a new sequence, because one action object can't stand at two places in the
    // loop.
    const auto flash = [] { return Sequence::create(FadeIn::create(FADE_SECONDS), FadeOut::create(FADE_SECONDS)); };
    overlay->stopAllActions();
    // One round is two flashes of a second with 0.25 between them and a rest of five, so it
    // repeats every 7.25 seconds.
    overlay->runAction(RepeatForever::create(
        Sequence::create(flash(), DelayTime::create(FLASH_PAUSE), flash(), DelayTime::create(FLASH_REST))));
}

void SidebarUI::resetPassButton() {
    m_passOverlay->stopAllActions();
    m_passOverlay->setOpacity(0);
}

void SidebarUI::wipeCallbacks() {
    magicCallback = nullptr;
    passCallback = nullptr;
    gaugeCallback = nullptr;
}

void SidebarUI::buttonPressed(Ref* sender, ControlEvent) {
    if (sender == getPassButton() && passCallback) {
        passCallback();
    } else if (sender == getWildCardButton() && gaugeCallback) {
        // The hint over the gauge explains the wild card only once a tray is set, and not for an
        // NPC's bar.
        gaugeCallback();
    } else if (sender == m_wildCardHintButton && m_characterTray && !m_characterTray->getCharacterData()->getIsNPC()) {
        showInfo("battleinfo_wild_card");
    }
}

void SidebarUI::magicButtonPressed(Ref* sender, ControlEvent event) {
    for (SpellMode mode : SPELL_MODES) {
        // The sender is matched by identity against the slot of each mode, and the event goes
        // along because SpellTray tells touch, drag and release apart by it.
        if (sender == m_magicButtons[slotOf(mode)] && magicCallback) {
            magicCallback(mode, event);
        }
    }
}

void SidebarUI::magicHintPressed(Ref* sender, ControlEvent) {
    const auto* button = dynamic_cast<ZVControlButton*>(sender);
    // A sender that is no ZVControlButton counts as Hint::None and shows nothing.
    switch (button ? static_cast<Hint>(button->getUserData()) : Hint::None) {
    case Hint::OnePerRound:
        showInfo("battleinfo_magic_one_per_round");
        break;
    case Hint::OncePerGame:
        showInfo("battleinfo_magic_once_per_game");
        break;
    case Hint::Silenced:
        showInfo("battleinfo_silenced");
        break;
    case Hint::None:
        break;
    }
}
