/*
 * Runs the middle panel of the pre-battle screen, which swaps between a default page and a spell
 * page. setExpanded is the way in: it locks the buttons, then either slides the pages or, when the
 * panel is already open, rebuilds the picker in place. Sequences of actions carry the rest,
 * calling the transition callbacks and unlocking the buttons once the spell page is ready. Beside
 * this the panel listens for currency changes and floats the amount over the counter concerned.
 * The slides rely on positions stored by onNodeLoaded, so the scene must be loaded before the
 * first one.
 */
#include "battleui/loadout/PreBattleCenterContent.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "map/hud/ZoneHealth.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/util/Utils.h"
#include "shell/widgets/LeavingButton.h"
#include "tutorial/TutorialLayer.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace {

constexpr const char* FLOATING_TEXT_FONT = "textures/font_zerudar_30_stroke.fnt";
constexpr int FLOATING_TEXT_Z = 1;
constexpr float SLIDE_SECONDS = 0.6f;
// An exponent of 1 leaves the easing curves straight, so both pages move at a steady speed.
constexpr float SLIDE_RATE = 1;
constexpr float SQUASH_SECONDS = 0.25f;
/// The slide that takes a page away and hides it.
constexpr int SLIDE_OUT_TAG = 102;

std::string signedText(int amount) {
    // to_string writes the minus itself, so only gains need a sign: 5 becomes +5, -3 stays -3 and
    // 0 stays 0.
    return (amount > 0 ? "+" : "") + std::to_string(amount);
}

void blockZoneHealth(bool blocked) {
    if (ZoneHealth* gauge = ZVApp::layerManager()->getHUD()->getZoneHealth()) {
        gauge->setBlocked(blocked, blocked);
    }
}

} // namespace

PreBattleCenterContent::PreBattleCenterContent() = default;

PreBattleCenterContent::~PreBattleCenterContent() {
    // The player data was given a pointer to this panel, which must not be notified once it is
    // gone.
    ZVApp::playerData()->unregisterChangeDelegate(this);
}

bool PreBattleCenterContent::init() {
    ZVApp::playerData()->registerChangeDelegate(Type::SoftCurrency, this);
    ZVApp::playerData()->registerChangeDelegate(Type::HardCurrency, this);
    // The label is only created here; floatAmount adds it to the scene the first time it is
    // needed.
    m_floatingText = Label::createWithBMFont(FLOATING_TEXT_FONT, "");
    return m_floatingText != nullptr;
}

void PreBattleCenterContent::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    // As a child of the action button the cost moves and fades with it, and its position is
    // measured in the button's own space.
    Utils::attachChildToParent(m_costNode, m_actionButton);
    m_costNode->setPosition(m_actionButton->getContentSize() / 2);

    getButtons().finalize();
    m_actionButton->setBackgroundColorForState(Color3B::WHITE, ControlState::Disabled);
    m_actionButton->setEnabled(false);
    m_cancelButton->enableExitOnBackButton();
    m_cancelButton->setBackgroundColorForState(Color3B::WHITE, ControlState::Disabled);
    m_cancelButton->setTitleForState(ZVApp::stringForKey("btn_cancel"));
    // Red as every leaving button, its title white with an ink outline: a black title does not read on red. The
    // button is finished again by it, so the disabled tint follows.
    LeavingButton::apply(m_cancelButton);
    m_cancelButton->setBackgroundColorForState(Color3B::WHITE, ControlState::Disabled);
    // Cancel takes no touches until unlockButtons(true), so it can't be pressed before the panel
    // has settled.
    m_cancelButton->setIgnoringTouches(true);

    m_defaultBackgroundPos = m_backgroundDefault->getPosition();
    // The two places are read before any slide: the page that comes in goes to the default one,
    // and the page that leaves goes to the spell page's starting place.
    m_spellBackgroundPos = m_backgroundSpell->getPosition();
    m_gameModeTextLabel->setString(ZVApp::stringForKey("game_mode_text"));
    m_gameModeHelpNode->setVisible(false);

    m_spellDescriptionLabel->setWidth(m_spellDescriptionContainer->getContentSize().width);
    m_spellDescriptionLabel->setAlignment(TextHAlignment::Left);
    m_spellDescriptionLabel->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);

    // This comes after the nodes have been attached, so the cost node under the action button is
    // included.
    Utils::recursiveSetCascadeOpacity(this, true);
    Utils::recursiveSetCascadeColor(this, true);
}

void PreBattleCenterContent::setNotificationText(const std::string& text) {
    // While the game mode help is up, a new text is stored in the label but not shown.
    m_notificationLabel->setVisible(!text.empty() && !m_gameModeHelpShown);
    m_notificationLabel->setString(text);
}

void PreBattleCenterContent::setAttributeText(const std::string& text) {
    m_attributeIcon->setVisible(!text.empty());
    m_attributeLabel->setVisible(!text.empty());
    m_attributeLabel->setString(text);
}

void PreBattleCenterContent::showNotificationText(bool show) {
    m_gameModeHelpShown = !show;
    m_attributeIcon->setVisible(show);
    m_gameModeHelpNode->setVisible(!show);
}

void PreBattleCenterContent::setGameModeHelpDisplay(const std::string& text) {
    showNotificationText(false);
    m_gameModeText = text;
    m_gameModeLabel->setString(text);
    m_notificationLabel->setVisible(false);
}

void PreBattleCenterContent::setCallbacks(Notice transitioning, Notice transitionedIn, Notice transitionedOut) {
    m_transitioningCallback = std::move(transitioning);
    m_transitionedInCallback = std::move(transitionedIn);
    m_transitionedOutCallback = std::move(transitionedOut);
}

// Returns true only if the panel changes between open and closed. A repeated call gives false and
// doesn't run the extra action, though an open panel still rebuilds its picker for the new
// selection.
bool PreBattleCenterContent::setExpanded(bool expand, const SpellIds& selectedIds, CallFunc* extra) {
    updateCurrency();
    // Buttons are locked before anything moves. Opening and switching a slot unlock them at the
    // end of their sequence; collapsePanel doesn't.
    unlockButtons(false);
    if (expand == m_expanded) {
        if (m_expanded) {
            switchSlotInPlace(selectedIds);
        }
        return false;
    }
    m_expanded = expand;
    if (expand) {
        expandPanel(selectedIds, extra);
    } else {
        collapsePanel(extra);
    }
    return true;
}

void PreBattleCenterContent::switchSlotInPlace(const SpellIds& selectedIds) {
    // Each call makes a new action, since the frame and the bracket run their own at the same
    // time.
    const auto squash = [] { return ScaleTo::create(SQUASH_SECONDS, 1, 0); };
    const auto stretch = [] { return ScaleTo::create(SQUASH_SECONDS, 1); };
    // The picker is replaced while the frame has no height, so the exchange isn't seen. Squash and
    // stretch take 0.25 seconds each, and the buttons open after both.
    m_spellHorizontalScroller->getFrame()->runAction(
        Sequence::create(CallFunc::create(m_transitioningCallback), squash(),
                         CallFunc::create(this, &PreBattleCenterContent::createSpellPicker, selectedIds), stretch(),
                         CallFunc::create(m_transitionedInCallback),
                         CallFunc::create(this, &PreBattleCenterContent::unlockButtons, true)));
    m_spellHorizontalScroller->getFocusedBracket()->runAction(Sequence::create(squash(), stretch()));
}

void PreBattleCenterContent::expandPanel(const SpellIds& selectedIds, CallFunc* extra) {
    blockZoneHealth(true);
    // The picker is built before the page starts to slide, so it comes in already filled.
    createSpellPicker(selectedIds);
    ZVApp::layerManager()->getHUD()->retractAndHide(false, false);
    // The order after the slide matters: the callback and the extra action run before
    // contentDidExpand unlocks the buttons and moves the tutorial on.
    swapBackgrounds(m_backgroundSpell, m_backgroundDefault,
                    Sequence::create(CallFunc::create(m_transitionedInCallback), extra,
                                     CallFunc::create(this, &PreBattleCenterContent::contentDidExpand)));
}

void PreBattleCenterContent::collapsePanel(CallFunc* extra) {
    // Cleared as the slide begins, so the panel doesn't count as fully open while it is closing.
    m_expandFinished = false;
    blockZoneHealth(false);
    swapBackgrounds(m_backgroundDefault, m_backgroundSpell,
                    Sequence::create(CallFunc::create(m_transitionedOutCallback), extra));
}

void PreBattleCenterContent::swapBackgrounds(Node* coming, Node* going, FiniteTimeAction* afterwards) {
    // A page that turns back while it slides away would otherwise be hidden as soon as it has come in.
    coming->stopAllActionsByTag(SLIDE_OUT_TAG);
    coming->setVisible(true);
    coming->runAction(Sequence::create(
        CallFunc::create(m_transitioningCallback),
        EaseOut::create(MoveTo::create(SLIDE_SECONDS, m_defaultBackgroundPos), SLIDE_RATE), afterwards));
    // Both pages move at the same time for 0.6 seconds. Hiding is part of the tagged sequence, so
    // stopping that also cancels the hiding.
    going->runAction(
        tagged(Sequence::create(EaseIn::create(MoveTo::create(SLIDE_SECONDS, m_spellBackgroundPos), SLIDE_RATE),
                                Hide::create()),
               SLIDE_OUT_TAG));
}

void PreBattleCenterContent::contentDidExpand() {
    m_expandFinished = true;
    unlockButtons(true);
    if (!ZVApp::playerData()->inTutorial()) {
        return;
    }
    // The overlay is reset before the step is set and processTutorial runs, so the new step starts
    // from a cleared layer.
    if (TutorialLayer* overlay = ZVApp::layerManager()->getTutorialLayer()) {
        overlay->reset();
    }
    if (inMagicTutorial()) {
        // Only the magic lesson is moved to this step; in other parts of the tutorial
        // processTutorial goes on with the step already set.
        m_tutorialStep = LessonStep::Description;
    }
    processTutorial();
}

void PreBattleCenterContent::createSpellPicker(const SpellIds& selectedIds) {
    m_spellHorizontalScroller->delegate = this;
    m_spellHorizontalScroller->createSpellPicker(m_currentMode, selectedIds);
    // The focus index is read after the picker has been built for the current mode and selection,
    // so the two calls must keep this order.
    m_spellHorizontalScroller->focusScrollableNode(m_spellHorizontalScroller->initialFocusIndex, false);
}

void PreBattleCenterContent::setSpellScrollerEnabled(bool enabled) {
    // There may be no scroll view yet, in which case the request is dropped rather than
    // remembered.
    if (SpellScrollView* view = m_spellHorizontalScroller->getScrollView()) {
        view->touchMoveLock = !enabled;
    }
}

void PreBattleCenterContent::unlockButtons(bool unlock) {
    if (unlock) {
        m_cancelButton->setEnabled(true);
    } else {
        m_cancelButton->setIgnoringTouches(true);
    }
    ButtonGroup{m_addSoftCurrencyButton, m_addHardCurrencyButton}.setEnabled(unlock);
    // m_keepActionLocked overrides an unlock for the action button alone; cancel and the currency
    // buttons open regardless.
    if (unlock && !m_keepActionLocked) {
        m_actionButton->setEnabled(true);
    } else {
        m_actionButton->setIgnoringTouches(true);
    }
}

void PreBattleCenterContent::updateCurrency() {
    m_softCurrencyLabel->setString(Utils::formatNumber(ZVApp::playerData()->getDisplayedSoftCurrency()));
    m_hardCurrencyLabel->setString(Utils::formatNumber(ZVApp::playerData()->getDisplayedHardCurrency()));
}

void PreBattleCenterContent::statChanged(Type type, int change) {
    // Every type but SoftCurrency is taken as hard currency, which holds because init registers
    // for just these two. Another registration would need its own case.
    const Label* counter = type == Type::SoftCurrency ? m_softCurrencyLabel : m_hardCurrencyLabel;
    // The counter's centre goes through world space into this panel's space, because the floating
    // text is a child of the panel. It is taken before updateCurrency, whose new text can change
    // the label's size.
    floatAmount(change, convertToNodeSpace(counter->convertToWorldSpace(counter->getContentSize() / 2)));
    updateCurrency();
}

void PreBattleCenterContent::runFakedHardCurrencyModifier(int amount) {
    // The text is set ahead of floatAmount because the starting point depends on its size. Only
    // the display is touched: neither the balance nor the counter changes.
    m_floatingText->setString(signedText(amount));
    const Size size = m_floatingText->getContentSize();
    const Vec2 start = m_hardCurrencyLabel->getParent()->convertToWorldSpace({size.width, -size.height / 2});
    floatAmount(amount, convertToNodeSpace(start));
}

void PreBattleCenterContent::floatAmount(int amount, Vec2 start) {
    m_floatingText->setString(signedText(amount));
    m_floatingText->setColor(Color3B::WHITE);
    m_floatingText->setPosition(start);
    m_floatingText->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
    // One label serves all amounts and is added only once, so a new amount replaces the text of
    // one still floating.
    if (!m_floatingText->getParent()) {
        addChild(m_floatingText, FLOATING_TEXT_Z);
    }
    m_floatingText->setVisible(true);
    m_floatingText->setOpacity(0);
    // The text starts fully transparent, and the end point passed on lies one text height above
    // the start.
    m_floatingText->runAction(createTextAction(start + Vec2(0, m_floatingText->getBoundingBox().size.height)));
}
