/*
 * Runs the pre-battle panel: it shows the opponent, the spell slots and the centre content, and
 * reports how the player left. createCCB loads the layout and hands over the battle type and
 * target; setData can later refresh the same panel for another opponent. doOpen slides the panel
 * in and doOpenCompleted enables it and starts the tutorial. doClose shrinks it away, and
 * doCloseCompleted passes m_result to the completion callback, so the result has to be set before
 * closing. The centre content is optional and reports its moves and spell changes back through
 * callbacks.
 */
#include "battleui/loadout/PreBattleNode.h"

#include "battle/spells/AbilityData.h"
#include "battleui/loadout/PreBattleCenterContent.h"
#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "data/ProgressData.h"
#include "data/content/ContentFile.h"
#include "data/content/ZVStrings.h"
#include "engine/Engine.h"
#include "map/hud/HUDLayer.h"
#include "menus/OpponentPortrait.h"
#include "menus/StatusBook.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace {

// The opening slide starts here, 640 to the right of the resting place.
constexpr Vec2 OFF_SCREEN{640, 0};
constexpr float TRANSITION_SECONDS = 0.5f;
constexpr int NAME_OUTLINE = 2;
constexpr float NAME_KERNING = -4;
constexpr Vec2 CENTRED_TITLE_ANCHOR{0.5f, 0.4f};
// The title hangs further left than the centred one, making room for the cost: of a title 100
// wide, 80 lie left of its anchor point instead of 50.
constexpr Vec2 PRICED_TITLE_ANCHOR{0.8f, 0.4f};

// A character without ability data has no ability of any type, so callers need no check of their
// own.
bool hasAbility(const CharacterData& character, AbilityData::Type type) {
    return character.getAbilityData() && character.getAbilityData()->getType() == type;
}

} // namespace

PreBattleNode* PreBattleNode::create() {
    return createObject<PreBattleNode>();
}

PreBattleNode* PreBattleNode::createCCB(CharacterData* target, Battle::Type type) {
    auto* panel = loadScene<PreBattleNode, NotificationBubble>("PreBattleScreen.ccbi");
    if (panel) {
        // The type goes first because setData reads it, for the stars in the book and the price on
        // the start button. A layout that fails to load gives null.
        panel->setBattleType(type);
        panel->setData(target);
    }
    return panel;
}

PreBattleNode::PreBattleNode() {
    addSelector("spellButtonPressed", &PreBattleNode::addSpellButtonPressed);
    // Every mode has its slot from construction on, so the loops over m_slots further down cover
    // all of SPELL_MODES.
    for (SpellMode mode : SPELL_MODES) {
        m_slots.try_emplace(mode, this, mode);
    }
}

PreBattleNode::~PreBattleNode() {
    // The HUD may already be gone when the panel is destroyed. If it is still there, it must not
    // keep a delegate that no longer exists.
    if (HUDLayer* hud = ZVApp::layerManager()->getHUD()) {
        hud->unregisterDelegate(this);
    }
}

bool PreBattleNode::init() {
    SpriteFrameCache::getInstance()->addSpriteFramesWithFile("textures/spells.plist");
    // Read once and kept; buildTipPool picks from this data when the layout is loaded.
    m_tipsData = readContentFile(ZVStrings::getLocalizableTipsPath());
    return true;
}

void PreBattleNode::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    buildTipPool();
    m_unlockSpellsLabel->setString(ZVApp::stringForKey("pre_battle_unlock_magic_banner"));
    // Once it is a child of the button, the cost group moves with it, and the position below
    // counts in the button's own coordinates.
    Utils::attachChildToParent(m_costGroup, m_startButton);
    m_costGroup->setPosition(m_startButton->getContentSize() / 2);
    ButtonGroup{m_startButton, m_closeButton}.finalize();
    m_closeButton->enableExitOnBackButton();

    for (SpellMode mode : SPELL_MODES) {
        if (const std::string id = ZVApp::playerData()->getSelectedMagicId(mode); !id.empty()) {
            setSpriteForSpell(id, mode);
        }
    }
    m_shortPanelHeight = m_panel->getContentSize().height;
    loadCenterContent();
    for (auto& [mode, slot] : m_slots) {
        prepareSlot(slot);
    }
    updateSpellBadgeCounts(SpellMode::All);
    // Comes last so that it also reaches the centre content and the cost group attached above.
    Utils::recursiveSetCascadeOpacity(this, true);
}

// A zone without an entry gets every tip. Otherwise its pool lists positions in the shared
// strings: with 10 strings, a pool of 0, 3, 3, 12 gives three tips, since 12 is out of range. The
// repeated 3 stays and is drawn twice as often. The pool can end up empty, which doOpen checks.
void PreBattleNode::buildTipPool() {
    const ValueVector& tips = m_tipsData.getVector("strings");
    const ValueMap& zone = m_tipsData.getMap(ZVApp::playerData()->getCurrentZoneId());
    m_tipPool.clear();
    if (zone.empty()) {
        std::ranges::transform(tips, std::back_inserter(m_tipPool), [](const Value& tip) { return tip.asString(); });
        return;
    }
    for (const Value& entry : zone.getVector("pool")) {
        if (const int index = entry.asInt(); index >= 0 && index < std::ssize(tips)) {
            m_tipPool.push_back(tips[index].asString());
        }
    }
}

void PreBattleNode::loadCenterContent() {
    if (m_centerContentCutout) {
        m_centerContent = loadScene<PreBattleCenterContent, SpellHorizontalScroller>("PreBattleCenterContent.ccbi");
    }
    // Without a cutout or a loadable layout the panel works without centre content, so other
    // methods test the pointer before using it.
    if (!m_centerContent) {
        return;
    }
    m_centerContent->setCallbacks(guarded(this, &PreBattleNode::contentTransitioning),
                                  guarded(this, &PreBattleNode::contentTransitionedIn),
                                  guarded(this, &PreBattleNode::contentTransitionedOut));
    // Equipping or removing a spell in the centre content redraws its slot here; an empty id means
    // the slot was cleared.
    m_centerContent->spellCallback = guarded(this, &PreBattleNode::setSpriteForSpell);
    const Size area = m_centerContentCutout->getContentSize();
    m_centerContent->setMemberName("m_centerContent");
    m_centerContent->setAnchorPoint(Vec2::ANCHOR_MIDDLE_TOP);
    // Hung by its top middle from the cutout's top edge: in an area of 600 by 300 it sits at 300,
    // 300 and extends downwards.
    m_centerContent->setPosition(area.width / 2, area.height);
    m_centerContent->unlockButtons(false);
    m_centerContentCutout->addChild(m_centerContent);

    if (ZVApp::playerData()->hasMagicEnabled()) {
        if (m_centerContent->getSpellScroller()->hasNodesForMode(SpellMode::Free)) {
            generateSpellHints(SpellMode::Free);
        }
        updateSpellHinting();
    }
}

// May be called again with the same target. The portrait and name are redone only for a new one,
// but the book, the slots and the start button are refreshed every time.
void PreBattleNode::setData(CharacterData* target) {
    PlayerData* player = ZVApp::playerData();
    StatusBook* book = ZVApp::layerManager()->getStatusBook();
    book->setOpponentData(target);
    book->setPlayerData(player);
    if (m_battleType == Battle::Type::Zone) {
        book->setStarData(player->getStars());
    }
    book->updateContent(true);

    if (target != m_targetData) {
        m_targetData = target;
        showTarget();
    }
    // Has to precede the loop, so that the slots are drawn from the validated choices.
    player->validateSelectedMagicIds();
    for (auto& [mode, slot] : m_slots) {
        slot.brackets->setVisible(false);
        setSpriteForSpell(player->getSelectedMagicId(mode), mode);
    }
    titleStartButton();
}

void PreBattleNode::showTarget() {
    const bool camouflaged = hasAbility(*m_targetData, AbilityData::Type::Camo);
    // Both abilities disguise the portrait, but only camouflage also swaps the name for that of a
    // chest.
    const bool disguised = camouflaged || hasAbility(*m_targetData, AbilityData::Type::Copycat);
    m_costLabel->setString(Utils::formatNumber(m_targetData->getCost()));
    showOpponentPortrait(*m_targetData, m_npcImageNode, disguised, CharacterData::UI::Large, true);

    m_nameLabel->enableOutline(Color4B::BLACK, NAME_OUTLINE);
    m_nameLabel->setAdditionalKerning(NAME_KERNING);
    m_nameLabel->setLetterColor(Color3B::WHITE);
    m_nameLabel->setString(camouflaged ? ZVApp::stringForKey("fake_chest_name") : m_targetData->getName());
}

void PreBattleNode::titleStartButton() {
    // A camouflaged opponent must pass for a chest here too, or the button's wording or price
    // would give it away.
    const bool chest = m_targetData->getIsChest() || hasAbility(*m_targetData, AbilityData::Type::Camo);
    const bool priced = !chest && m_battleType != Battle::Type::Tower;
    m_costGroup->setVisible(priced);
    m_startButton->setTitleForState(ZVApp::stringForKey(chest ? "btn_open" : "btn_battle"));
    m_startButton->setLabelAnchorPoint(priced ? PRICED_TITLE_ANCHOR : CENTRED_TITLE_ANCHOR);
    // The cast gives null for a title that isn't a Label, and the alignment is then left alone.
    auto* title = dynamic_cast<Label*>(m_startButton->getTitleLabel());
    if (title && title->getKind() == Label::Kind::TTF) {
        title->setAlignment(priced ? TextHAlignment::Right : TextHAlignment::Center);
    }
    m_startButton->needsLayout();
    // The same flag makes doOpen skip its random tip, so this text stays.
    if (m_overrideTip) {
        setNotificationText(ZVApp::stringForKey(chest ? "default_chest_tip_text" : "default_battle_tip_text"));
    }
}

void PreBattleNode::setAttributeText(const std::string& text) {
    if (m_centerContent) {
        m_centerContent->setAttributeText(text);
    }
}

void PreBattleNode::setNotificationText(const std::string& text) {
    if (m_centerContent) {
        m_centerContent->setNotificationText(text);
    }
}

// The mechanic is stored even when there is no centre content to show it. None brings the tip
// back; a mechanic other than Shift or Transform passes an empty text.
void PreBattleNode::setBoardMechanics(BoardEffects::Mechanics::Type type, BoardEffects::Mechanics::Behavior behavior) {
    using Mechanic = BoardEffects::Mechanics::Type;
    m_mechanicsType = type;
    m_mechanicsBehavior = behavior;
    if (!m_centerContent) {
        return;
    }
    if (type == Mechanic::None) {
        m_centerContent->showNotificationText(true);
    } else {
        m_centerContent->setGameModeHelpDisplay(type == Mechanic::Shift       ? "SHIFT"
                                                : type == Mechanic::Transform ? "TRANSFORM"
                                                                              : "");
    }
}

void PreBattleNode::doOpen(const std::function<void()>& opened) {
    using Lesson = ZVTutorial::Sequence;
    // The empty test also guards the bounds: the size is unsigned, so 0 - 1 would wrap to a huge
    // index. With 5 tips the draw runs from 0 to 4.
    if (!m_overrideTip && !m_tipPool.empty()) {
        setNotificationText(m_tipPool[Utils::randomInt<std::size_t>(0, m_tipPool.size() - 1)]);
    }
    const PlayerData* player = ZVApp::playerData();
    // The lesson that introduces magic needs the slots on show before magic is enabled for good.
    const bool magicShown =
        player->hasMagicEnabled() || player->inTutorialSequence(Lesson::MagicPreBattle, m_targetData);
    m_spellSelectorArea->setVisible(magicShown);
    m_unlockSpellsBanner->setVisible(!magicShown);
    endLessonClearing();
    openSlotsLockedAtLoading();

    // Taps during the slide are ignored; doOpenCompleted lifts this again.
    ButtonGroup{m_startButton, m_closeButton}.setIgnoringTouches(true);
    // The panel stays on the zone between battles; a spell learnt from a chest meanwhile must be offered now.
    if (m_centerContent && m_centerContent->getSpellScroller()->refreshSpellList() && player->hasMagicEnabled()) {
        if (m_centerContent->getSpellScroller()->hasNodesForMode(SpellMode::Free)) {
            generateSpellHints(SpellMode::Free);
        }
        updateSpellHinting();
    }
    updateSpellBadgeCounts(SpellMode::All);
    m_openedCallback = opened;
    // The book lesson sends the panel away while the book lies over it.
    m_content->setVisible(true);
    // doClose leaves the content scaled to 0, so a panel opened again would stay invisible without
    // this.
    m_content->setScale(1);
    m_content->setPosition(OFF_SCREEN);
    m_content->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(TRANSITION_SECONDS, Vec2::ZERO)),
                                          CallFunc::create(this, &PreBattleNode::doOpenCompleted)));
}

void PreBattleNode::doOpenCompleted() {
    ButtonGroup{m_startButton, m_closeButton}.setIgnoringTouches(false);
    // Cleared before it is called, so it runs once per opening, and a new callback set from inside
    // it isn't lost.
    if (const auto opened = std::exchange(m_openedCallback, nullptr)) {
        opened();
    }
    m_result = NO_CHOICE;
    setEnabled(true);

    LayerManager* layers = ZVApp::layerManager();
    layers->getStatusBook()->setEnabledContent(!layers->isTopLayer(ZVLayerType::Tower), true, true);
    turnBookToOpponent();
    // Last, when the panel is in place and enabled and the book shows the opponent.
    beginTutorial();
}

void PreBattleNode::turnBookToOpponent() {
    HUDLayer* hud = ZVApp::layerManager()->getHUD();
    hud->setLaunchButtonMode(StatusBook::ContentMode::Opponent);
    hud->setStatusBookContentMode(StatusBook::ContentMode::Opponent, UserStatsContent::ContentMode::PreBattle, false);
}

// Reads m_result, so callers set it first. The loading text appears only when launching a battle
// against something other than a chest.
void PreBattleNode::doClose() {
    LayerManager* layers = ZVApp::layerManager();
    layers->getHUD()->hideLaunchButton();
    if (m_result == LAUNCH && !m_targetData->getIsChest()) {
        layers->showLoadingWithText(ZVApp::randomBattleLoadingText(), false, false);
    }
    ButtonGroup{m_startButton, m_closeButton}.setIgnoringTouches(true);
    // Puts the content at full size and in place, so the shrinking starts from the same state each
    // time.
    m_content->setScale(1);
    m_content->setPosition(Vec2::ZERO);
    m_content->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(TRANSITION_SECONDS, 0)),
                                          CallFunc::create(this, &PreBattleNode::doCloseCompleted)));
}

void PreBattleNode::doCloseCompleted() {
    // The callback may drop the last other reference to the panel, while m_result is still used
    // after it returns.
    const Handle<PreBattleNode> keepAlive(this);
    if (const auto callback = completionCallback) {
        callback(m_result);
    }
    if (m_result == BACK || m_result == FORFEIT) {
        ZVApp::layerManager()->getHUD()->retractAndHide(false, false);
    }
    m_result = NO_CHOICE;
}

// With session data the panel closes through doClose and reports FORFEIT. Without it there is
// nothing to forfeit: the zone is left, temporary unlocks are taken back, and both changes are
// saved before the layer is replaced.
void PreBattleNode::forfeitBegan() {
    PlayerData* player = ZVApp::playerData();
    if (player->hasSessionData()) {
        m_result = FORFEIT;
        doClose();
        setEnabled(false);
        return;
    }
    player->setCurrentZone(ProgressData::NO_ZONE);
    player->getSpellInventory()->revertTempUnlocks();
    player->saveDataLocal();
    ZVApp::layerManager()->replaceWithPreviousLayer();
}

void PreBattleNode::setEnabled(bool enabled) {
    // The exchange stores the new value and returns the old one, so a repeated call with the same
    // value changes no button.
    if (std::exchange(m_enabled, enabled) == enabled) {
        return;
    }
    setSlotButtonsEnabled(enabled);
    // Applied after the slots were switched, so that they ignore touches without magic even while
    // the panel is enabled.
    if (!ZVApp::playerData()->hasMagicEnabled()) {
        for (auto& [mode, slot] : m_slots) {
            slot.button->setIgnoringTouches(true);
        }
    }
    ButtonGroup{m_startButton, m_closeButton}.setEnabled(enabled);
}
