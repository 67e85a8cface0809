/*
 * Declares the book of statistics that the HUD slides in and out, with its data, its pages, its
 * menu buttons and a tutorial that runs over them. Owners hand in data through the setters, pick a
 * page with initWithContentMode or setContentMode, and name the screen below so that the forfeit
 * and swap buttons fit it. The character pointers are only borrowed, so an owner has to replace or
 * invalidate one before its character goes away.
 */
#pragma once

#include "engine/scene/Node.h"
#include "menus/UserStatsContent.h"
#include "shell/ZVLayerType.h"
#include "shell/scenes/GenericCCB.h"

#include <functional>
#include <map>
#include <vector>

class CharacterData;
class NPCStatsContent;
class StarData;
class StarsContent;
class TutorialBook;
class TutorialText;

/// The HUD's book of star goals and combatant statistics. It owns none of the characters that it is handed.
class StatusBook : public engine::Node, public GenericCCB {
public:
    enum class ContentMode { Stars = 0, Opponent = 1, Player = 2 };
    // Done is not the highest value: the two swap steps are numbered after it, so a test for Done
    // or above takes them in too.
    enum class TutorialStep { NotStarted = 0, Opened = 1, Explaining = 2, Done = 3, PointAtSwap = 4, SwapShown = 5 };

    static const std::map<ContentMode, std::string> CONTENT_MODE_TO_BUTTON_KEY;

    // Makes the bare object, whose scene members are not bound yet. createCCB gives the loaded and
    // scaled book.
    static StatusBook* create() { return engine::createObject<StatusBook>(); }
    static StatusBook* createCCB();
    StatusBook();
    // Defined in the .cpp, where the page and tutorial classes that are only declared here are
    // complete.
    ~StatusBook() override;

    // Data

    void setData(const std::vector<StarData>& stars, CharacterData* opponent, CharacterData* player);
    void setStarData(const std::vector<StarData>& stars);
    // Passed on to the opponent page at once, even while another page is open.
    void setOpponentData(CharacterData* opponent);
    void setPlayerData(CharacterData* player);
    CharacterData* getOpponentData() const { return m_opponent; }
    CharacterData* getPlayerData() const { return m_player; }
    /// The pages keep what they show.
    void invalidateOpponentData() { m_opponent = nullptr; }
    // The null lasts until the player page is next refreshed, when updateContent puts the current
    // profile back.
    void invalidatePlayerData() { m_player = nullptr; }
    // Nothing is redrawn by this call. The mark waits until updateContent runs with that page
    // open.
    void setContentDirtyForMode(ContentMode mode) { m_dirty[mode] = true; }
    void updateNPCShieldData(bool force);
    void updatePlayerShieldData(bool force);

    // Pages

    void initWithContentMode(ContentMode mode, float unused = 0);
    /// Asking for the open page closes the book.
    void setContentMode(ContentMode mode, bool unused = false);
    ContentMode getContentMode() const { return m_contentMode; }
    // Changes the mode within the player page and does not open that page.
    void setStatsContentMode(UserStatsContent::ContentMode mode, bool swapLock);
    // With `force` the open page is read in full even if it is not marked dirty.
    void updateContent(bool force);
    void setActiveTabButton(ContentMode mode);
    // Withdrawing the open page's tab does not change the page, so the caller has to pick another
    // one itself.
    void setEnabledContent(bool stars, bool opponent, bool player);
    UserStatsContent* getUserStatsContent() const { return m_userStatsContent; }
    NPCStatsContent* getNPCStatsContent() const { return m_npcStatsContent; }

    // The screen below

    void adjustToLayer(ZVLayerType type);
    // Unlike adjustToLayer, which only sets what is visible, this also enables the menu buttons
    // again.
    void updateWithCurrentLayer(ZVLayerType type);
    void updateButtonsForTutorial(ZVLayerType type);
    /// A battle forbids forfeiting while `overGameNode` is set.
    void adjustForGameNode(bool overGameNode);
    // Covers close, magic, effects, help and forfeit; the three tabs are not affected.
    void setMenuButtonsEnabled(bool enabled);
    ZVControlButton* getForfeitButton() const { return m_forfeitButton; }

    // The HUD calls these around its slides.

    void willTriggerShow();
    void onShow();
    void willTriggerHide();
    // Makes the book invisible at once, so it belongs after the slide out and not before it.
    void onHide();

    // Tutorial

    TutorialStep getTutorialStep() const { return m_tutorialStep; }
    // Sets the number alone: it neither starts the tutorial nor shows a hint.
    void setTutorialStep(TutorialStep step) { m_tutorialStep = step; }
    void nextTutorialStep();
    void tutorialButtonPressed(TutorialText* bubble);

    void onNodeLoaded(engine::Node* node, engine::NodeLoader* loader) override;
    void buttonPressed(engine::Ref* sender, engine::ControlEvent event) override;

    /// Set by whoever owns the current fight or run.
    std::function<void()> forfeitCallback;

private:
    // Built from the bound members at each call, so it is of use only after the scene has loaded.
    ButtonGroup menuButtons() const;
    ButtonGroup tabButtons() const;
    void tabPressed(ContentMode mode);
    void closePressed();

    bool inBookLesson() const;
    void coverWithLesson();
    void clearTutorialHints();
    void finishLesson();
    void pointAtSwapButton();

    CharacterData* m_opponent = nullptr;
    CharacterData* m_player = nullptr;
    ContentMode m_contentMode = ContentMode::Opponent;
    /// The pages whose next refresh is a full one.
    std::map<ContentMode, bool> m_dirty{
        {ContentMode::Stars, true}, {ContentMode::Opponent, true}, {ContentMode::Player, true}};

    TutorialStep m_tutorialStep = TutorialStep::NotStarted;
    // Kept apart from the step, because tab and close presses ask only whether the tutorial is
    // running.
    bool m_tutorialRunning = false;
    engine::Handle<engine::Sprite> m_tutorialArrow;
    engine::Handle<TutorialText> m_tutorialText;
    TutorialBook* m_tutorialBook = nullptr;

    GenericCCBData<ZVControlButton> m_starsButton{this, "m_starsButton"};
    GenericCCBData<ZVControlButton> m_opponentStatsButton{this, "m_opponentStatsButton"};
    GenericCCBData<ZVControlButton> m_playerStatsButton{this, "m_playerStatsButton"};
    GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
    GenericCCBData<ZVControlButton> m_magicButton{this, "m_magicButton"};
    GenericCCBData<ZVControlButton> m_effectsButton{this, "m_effectsButton"};
    GenericCCBData<ZVControlButton> m_helpButton{this, "m_helpButton"};
    GenericCCBData<ZVControlButton> m_forfeitButton{this, "m_forfeitButton"};
    GenericCCBData<engine::Node> m_tabGroupNode{this, "m_tabGroupNode"};
    GenericCCBData<engine::Node> m_contentGroupNode{this, "m_contentGroupNode"};
    GenericCCBData<engine::Node> m_buttonGroupNode{this, "m_buttonGroupNode"};
    GenericCCBData<StarsContent> m_starsContent;
    GenericCCBData<NPCStatsContent> m_npcStatsContent;
    GenericCCBData<UserStatsContent> m_userStatsContent{this, "m_userStatsContent"};
};
