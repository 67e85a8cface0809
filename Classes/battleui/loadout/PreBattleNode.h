#pragma once

#include "battle/BattleType.h"
#include "battle/spells/SpellMode.h"
#include "battle/table/BoardMechanics.h"
#include "engine/io/Value.h"
#include "engine/scene/Scale9Sprite.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "menus/StatusBookDelegate.h"
#include "shell/scenes/GenericCCB.h"
#include "tutorial/TutorialText.h"

#include <functional>

class CharacterData;
class NotificationBubble;
class PreBattleCenterContent;

/// The panel that shows an opponent or a chest, lets the player fill the magic slots, and spends the energy.
/// It is centred on its origin. A host keeps one, and reuses it for each target.
class PreBattleNode : public engine::Node, public GenericCCB, public StatusBookDelegate {
public:
    /// What `completionCallback` is told.
    enum Result : int { NO_CHOICE = -2, FORFEIT = -1, BACK = 0, LAUNCH = 1 };

    /// The tutorial's blocker reports the next touch in its spotlight, and clears this.
    static inline bool m_tutStep27TrackingEnabled = false;

    static PreBattleNode* create();
    static PreBattleNode* createCCB(CharacterData* target, Battle::Type type);
    PreBattleNode();
    ~PreBattleNode() override;
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // For the host

    /// The target is not owned.
    void setData(CharacterData* target);
    CharacterData* getTargetData() const { return m_targetData; }
    int getResult() const { return m_result; }
    /// While set, the host supplies the tip and none is drawn.
    void setOverrideTip(bool overrideTip) { m_overrideTip = overrideTip; }
    bool getOverrideTip() const { return m_overrideTip; }
    /// The tips that opening may draw from: those of the zone whose record is loaded.
    const std::vector<std::string>& getTipPool() const { return m_tipPool; }
    void setAttributeText(const std::string& text);
    void setNotificationText(const std::string& text);
    void setBoardMechanics(BoardEffects::Mechanics::Type type, BoardEffects::Mechanics::Behavior behavior);
    void setBattleType(Battle::Type type) { m_battleType = type; }
    void doOpen(const std::function<void()>& opened = {});
    void doClose();
    void forfeitBegan();
    void setEnabled(bool enabled);
    ZVControlButton* getStartButton() const { return m_startButton; }
    ZVControlButton* getCloseButton() const { return m_closeButton; }

    /// Runs once for each close, with a Result.
    std::function<void(const int&)> completionCallback;

    // Starting

    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void unlockButtons(const int& popupResult);
    void prepareForBattle();
    void energyUsageSequenceStart();
    void energyUsageSequenceBursted();
    void energyUsageSequenceFinish();

    // Magic slots. Where a mode selects slots, SpellMode::All selects the three.

    /// Also stores the choice in the profile. An empty id empties the slot.
    void setSpriteForSpell(const std::string& spellId, SpellMode mode);
    void updateSpriteForMode(const std::string& spellId, SpellMode mode, bool clear);
    /// `focus` is the slot being edited, whose badge hides.
    void updateSpellBadge(SpellMode mode, SpellMode focus);
    void updateSpellBadgeCounts(SpellMode focus);
    void generateSpellHints(SpellMode mode);
    void startSpellHinting(SpellMode mode);
    void stopSpellHinting(SpellMode mode);
    void updateSpellHinting();
    void addSpellButtonPressed(engine::Ref* sender, engine::ControlEvent event);
    void contentTransitioning();
    void contentTransitionedIn();
    void contentTransitionedOut();
    void completedCenterContentTransition(bool expanded);
    void fitPanel(bool picking);

    // Tutorial

    void processTutorial();
    void tutorialButtonPressed(TutorialText* /*bubble*/) { processTutorial(); }
    void showArrowOnBattle();
    void contentExpanded();
    void statusBookEnabled() override;
    void statusBookDisabled() override;

private:
    struct SpellButtonData {
        SpellButtonData(GenericCCB* owner, SpellMode mode);

        GenericCCBData<ZVControlButton> button;
        GenericCCBData<engine::Sprite> label;
        GenericCCBData<engine::Sprite> brackets;
        /// Null for the free slot.
        GenericCCBData<NotificationBubble> badge;
        GenericCCBData<engine::Node> container;
        engine::Node* hint = nullptr;
        std::string iconFrameName;
        engine::Sprite* icon = nullptr;
        /// The caption that a slot locked when the scene was loaded shows once magic is open; null for an open slot.
        engine::Handle<engine::SpriteFrame> openCaption;
    };

    enum class MagicStep { Slots, Unlocking, FreeSlot, CoinSlot, GemSlot, Done };

    void buildTipPool();
    void loadCenterContent();
    void prepareSlot(SpellButtonData& slot);
    void openSlotsLockedAtLoading();
    void showTarget();
    void titleStartButton();
    void doOpenCompleted();
    static void turnBookToOpponent();
    void doCloseCompleted();
    void startPressed();
    void closePressed();
    void offerEnergyRefill();
    void collapseCenterContent();
    void setSlotButtonsEnabled(bool enabled);
    void editSlot(SpellMode mode);
    void showNoSpellsNotice();

    void beginTutorial();
    void completeWalkToBattle();
    void clearTutorialTexts();
    void showStatusBookStep();
    void showMagicStep();
    void endLessonClearing();
    void showFreeSlotStep();
    void showCoinSlotStep();
    void showGemSlotStep();
    TutorialText* bubbleWithNext(TutorialText::Variant variant, const std::string& text);
    TutorialText* addBubble(TutorialText* bubble, engine::Vec2 position, const char* analyticsStep);

    CharacterData* m_targetData = nullptr;
    int m_result = NO_CHOICE;
    bool m_overrideTip = false;
    bool m_enabled = false;
    std::map<SpellMode, SpellButtonData> m_slots;
    std::array<std::string, SPELL_SLOT_COUNT> m_selectedSpellIds;
    Battle::Type m_battleType = Battle::Type::Zone;
    BoardEffects::Mechanics::Type m_mechanicsType = BoardEffects::Mechanics::Type::None;
    BoardEffects::Mechanics::Behavior m_mechanicsBehavior = BoardEffects::Mechanics::Behavior::Down;
    engine::ValueMap m_tipsData;
    std::vector<std::string> m_tipPool;
    std::function<void()> m_openedCallback;
    PreBattleCenterContent* m_centerContent = nullptr;

    std::vector<engine::Handle<TutorialText>> m_tutorialTexts;
    engine::Handle<engine::Sprite> m_tutorialArrow;
    MagicStep m_tutorialStep = MagicStep::Slots;
    bool m_statusBookListening = false;

    GenericCCBData<ZVControlButton> m_startButton{this, "m_startButton"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    /// The close mark's holder, which a lesson's bubble may send away.
    GenericCCBData<engine::Node> m_closeMark{this, "m_closeMark"};
    GenericCCBData<engine::Node> m_npcImageNode{this, "m_npcImageNode"};
    /// The portrait with its rays.
    GenericCCBData<engine::Node> m_portrait{this, "m_portrait"};
    GenericCCBData<engine::Node> m_buttonGroup{this, "m_buttonGroup"};
    GenericCCBData<engine::Node> m_costGroup{this, "m_costGroup"};
    GenericCCBData<engine::Label> m_costLabel{this, "m_cost"};
    GenericCCBData<engine::Label> m_nameLabel{this, "m_name"};
    GenericCCBData<engine::Node> m_nameRibbon{this, "m_nameRibbon"};
    GenericCCBData<engine::Node> m_spellSelectorArea{this, "m_spellSelectorArea"};
    GenericCCBData<engine::Label> m_unlockSpellsLabel{this, "m_unlockSpellsLabel"};
    GenericCCBData<engine::Sprite> m_unlockSpellsBanner{this, "m_unlockSpellsBanner"};
    GenericCCBData<engine::Node> m_centerContentCutout{this, "m_centerContentCutout"};
    GenericCCBData<engine::Node> m_content{this, "m_content"};
    GenericCCBData<engine::Scale9Sprite> m_panel{this, "m_panel"};
    /// The panel's length in the scene, which keeps clear of the zone's HUD; the picker lengthens it meanwhile.
    float m_shortPanelHeight = 0;
    GenericCCBData<engine::Sprite> m_energyIcon{this, "m_energyIcon"};
};
