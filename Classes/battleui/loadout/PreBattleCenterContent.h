#pragma once

#include "battleui/loadout/SpellHorizontalScroller.h"
#include "data/StatChangeDelegate.h"
#include "engine/actions/InstantActions.h"
#include "shell/popups/Popup.h"

class TutorialText;

/// The middle of the pre-battle screen. Collapsed, it shows a tip or the board's mechanic; expanded, the spells for
/// one slot and the button that takes, buys or removes the one in focus.
class PreBattleCenterContent : public engine::Node,
                               public GenericCCB,
                               public SpellHorizontalScrollerDelegate,
                               public StatChangeDelegate {
public:
    using Notice = std::function<void()>;

    static PreBattleCenterContent* create() { return engine::createObject<PreBattleCenterContent>(); }
    PreBattleCenterContent();
    ~PreBattleCenterContent() override;
    bool init() override;
    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;

    // Collapsed

    void setNotificationText(const std::string& text);
    void setAttributeText(const std::string& text);
    void showNotificationText(bool show);
    void setGameModeHelpDisplay(const std::string& text);

    // Moving

    /// Told when a move starts, after expanding and after collapsing.
    void setCallbacks(Notice transitioning, Notice transitionedIn, Notice transitionedOut);
    /// Expanding an expanded panel switches it to the current mode in place. `extra` runs at the end of any other
    /// move. True when the panel changed between collapsed and expanded.
    bool setExpanded(bool expand, const SpellIds& selectedIds = {}, engine::CallFunc* extra = nullptr);
    bool isExpanded() const { return m_expanded; }
    void contentDidExpand();

    // Expanded

    SpellMode getCurrentMode() const { return m_currentMode; }
    void setCurrentMode(SpellMode mode) { m_currentMode = mode; }
    ZVControlButton* getActionButton() const { return m_actionButton; }
    SpellHorizontalScroller* getSpellScroller() const { return m_spellHorizontalScroller; }
    void createSpellPicker(const SpellIds& selectedIds);
    void setSpellScrollerEnabled(bool enabled);
    void unlockButtons(bool unlock);
    void updateCurrency();
    void spellScrollerDidStart() override;
    void spellScrollerDidStop(int index, const MagicSpellCache::Data& spell) override;
    void statChanged(Type type, int change) override;

    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;
    void popupCallback(const int& /*result*/) { unlockButtons(true); }
    void gameModeHelpClosed(const int& /*result*/) { unlockButtons(true); }
    void recheckPurchasableProductsDone(const bool& available);

    // Tutorial

    void processTutorial();
    void tutorialButtonPressed(TutorialText* /*bubble*/) { processTutorial(); }
    /// Where the collapsed panel's tip stands on the screen: its words with the label over them.
    engine::Rect tipArea() const;
    /// Floats the amount from the gem counter, and changes no currency.
    void runFakedHardCurrencyModifier(int amount);

    /// Told of each change of a slot's spell; the id is empty when it was removed.
    std::function<void(const std::string&, SpellMode)> spellCallback;

private:
    enum class ActionState { TakeFree = 0, Equip = 1, Remove = 2, Buy = 3 };
    enum class LessonStep { Description, Purchase, Done };

    void switchSlotInPlace(const SpellIds& selectedIds);
    void expandPanel(const SpellIds& selectedIds, engine::CallFunc* extra);
    void collapsePanel(engine::CallFunc* extra);
    void swapBackgrounds(engine::Node* coming, engine::Node* going, engine::FiniteTimeAction* afterwards);
    void floatAmount(int amount, engine::Vec2 start);

    /// Decides what the action button does, and gives its title, which is empty for a purchase.
    std::string chooseAction();
    int priceOfShownSpell() const;
    void showActionTitle(const std::string& title);
    void showActionPrice(int price);
    void fadeSpellDetails(bool in);

    void actionPressed();
    void equipShownSpell();
    void removeSlotSpell();
    void buyShownSpell(bool inLesson);
    bool payForShownSpell();
    void lockPurchaseButtons(ZVControlButton* addButton);
    void showPackPopup(Popup::Type type);
    void offerGems();

    static bool inMagicTutorial();
    void clearTutorialHints();
    void showDescriptionStep();
    void showPurchaseStep();
    void addBubble(TutorialText* bubble, float height, const char* analyticsStep);
    void finishLesson();
    void fakeLessonPayment();

    SpellMode m_currentMode = SpellMode::Free;
    MagicSpellCache::Data m_shownSpell;
    ActionState m_actionState = ActionState::TakeFree;
    /// The shown spell is chosen for another slot.
    bool m_spellInUse = false;
    bool m_keepActionLocked = false;
    bool m_expanded = false;
    bool m_expandFinished = false;
    bool m_gameModeHelpShown = false;
    std::string m_gameModeText;
    engine::Vec2 m_defaultBackgroundPos;
    engine::Vec2 m_spellBackgroundPos;
    Notice m_transitioningCallback;
    Notice m_transitionedInCallback;
    Notice m_transitionedOutCallback;
    engine::Handle<engine::Label> m_floatingText;

    engine::Handle<TutorialText> m_tutorialText;
    engine::Handle<engine::Sprite> m_tutorialArrow;
    LessonStep m_tutorialStep = LessonStep::Description;

    GenericCCBData<ZVControlButton> m_cancelButton{this, "m_cancelButton"};
    GenericCCBData<ZVControlButton> m_actionButton{this, "m_actionButton"};
    GenericCCBData<ZVControlButton> m_helpButton{this, "m_helpBtn"};
    GenericCCBData<ZVControlButton> m_addSoftCurrencyButton{this, "m_addSoftCurrencyButton"};
    GenericCCBData<ZVControlButton> m_addHardCurrencyButton{this, "m_addHardCurrencyButton"};
    GenericCCBData<engine::Sprite> m_backgroundDefault{this, "m_backgroundDefault"};
    GenericCCBData<engine::Sprite> m_backgroundSpell{this, "m_backgroundSpell"};
    GenericCCBData<engine::Label> m_notificationLabel{this, "m_notificationLabel"};
    GenericCCBData<engine::Label> m_attributeLabel{this, "m_attributeLabel"};
    GenericCCBData<engine::Sprite> m_attributeIcon{this, "m_attributeIcon"};
    GenericCCBData<engine::Node> m_spellCenterContent{this, "m_spellCenterContent"};
    GenericCCBData<SpellHorizontalScroller> m_spellHorizontalScroller{this, "m_spellHorizontalScroller"};
    GenericCCBData<engine::Label> m_spellNameLabel{this, "m_spellNameLabel"};
    GenericCCBData<engine::Label> m_spellDescriptionLabel{this, "m_spellDescriptionLabel"};
    GenericCCBData<engine::Node> m_spellDescriptionContainer{this, "m_spellDescriptionContainer"};
    GenericCCBData<engine::Node> m_costNode{this, "m_costNode"};
    GenericCCBData<engine::Label> m_costLabel{this, "m_costLabel"};
    GenericCCBData<engine::Sprite> m_currencyIcon{this, "m_currencyIcon"};
    GenericCCBData<engine::Label> m_softCurrencyLabel{this, "m_softCurrencyLabel"};
    GenericCCBData<engine::Label> m_hardCurrencyLabel{this, "m_hardCurrencyLabel"};
    GenericCCBData<engine::Node> m_gameModeHelpNode{this, "m_gameModeHelpNode"};
    GenericCCBData<engine::Label> m_gameModeTextLabel{this, "m_gameModeTextLabel"};
    GenericCCBData<engine::Label> m_gameModeLabel{this, "m_gameModeLabel"};
};
