/*
 * Runs the HUD's book, in which three tabs choose between star goals, the opponent and the player,
 * and updateContent shows the page of the current mode. The setters keep the character pointers,
 * and m_dirty holds which page's next refresh has to be a full one. Presses arrive in
 * buttonPressed, which changes the page, opens a popup through the HUD or asks the HUD to retract
 * the book. While the tutorial runs, tab and close presses also move it on by a step.
 */
#include "menus/StatusBook.h"

#include "data/PlayerData.h"
#include "engine/render/SpriteFrameCache.h"
#include "map/hud/HUDLayer.h"
#include "map/panels/StarsContent.h"
#include "menus/NPCStatsContent.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/widgets/LeavingButton.h"
#include "tutorial/TutorialText.h"

using namespace engine;

namespace {

HUDLayer* hud() {
    return ZVApp::layerManager()->getHUD();
}

void play(const char* sound) {
    RUReredManager::getInstance()->play(sound);
}

void showTab(ZVControlButton* tab, const char* frameName) {
    // A hidden tab is skipped, so tabs should be offered with setEnabledContent before
    // setActiveTabButton runs; one offered later keeps its old frame until the next call.
    if (tab->isVisible()) {
        tab->setBackgroundSpriteFrameForState(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
        tab->needsLayout();
    }
}

void offerTab(ZVControlButton* tab, bool offered) {
    tab->setEnabled(offered);
    tab->setVisible(offered);
}

// Decides only where forfeiting makes sense. Whether the player has the button at all is asked of
// the player data separately.
bool canForfeitOn(ZVLayerType type) {
    return type == ZVLayerType::ZoneMap || type == ZVLayerType::Battle || type == ZVLayerType::Tower;
}

} // namespace

const std::map<StatusBook::ContentMode, std::string> StatusBook::CONTENT_MODE_TO_BUTTON_KEY = {
    {ContentMode::Stars, "stars"}, {ContentMode::Opponent, "opponent"}, {ContentMode::Player, "player"}};

StatusBook* StatusBook::createCCB() {
    // The classes listed are the pages and rows that the scene needs besides the book. A failed
    // load is passed on as null, so callers have to check.
    auto* book =
        loadScene<StatusBook, StarsContent, NPCStatsContent, UserStatsContent, PokerHandStat>("StatusBook.ccbi");
    if (book) {
        book->setScale(ZVApp::designScalar());
    }
    return book;
}

// These two members get their scene names here because the header only declares their classes.
StatusBook::StatusBook() : m_starsContent(this, "m_starsContent"), m_npcStatsContent(this, "m_npcStatsContent") {}

StatusBook::~StatusBook() = default;

ButtonGroup StatusBook::menuButtons() const {
    return {m_closeButton, m_magicButton, m_effectsButton, m_helpButton, m_forfeitButton};
}

ButtonGroup StatusBook::tabButtons() const {
    return {m_starsButton, m_opponentStatsButton, m_playerStatsButton};
}

void StatusBook::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_magicButton->setTitleForState(ZVApp::stringForKey("btn_magic"));
    m_effectsButton->setTitleForState(ZVApp::stringForKey("btn_effects"));
    m_forfeitButton->setTitleForState(ZVApp::stringForKey("btn_forfeit"));
    m_helpButton->setTitleForState(ZVApp::stringForKey("btn_help"));
    LeavingButton::apply(m_forfeitButton);
    getButtons().finalize();
    for (ZVControlButton* tab : tabButtons()) {
        // Half the tab's width is added on both sides and nothing in height: a tab 80 wide takes
        // touches over 160.
        const Vec2 padding(tab->getPreferredSize().width / 2, 0);
        tab->setHitboxPadding(padding, padding);
    }
    m_closeButton->enableExitOnBackButton();
    setVisible(false);
}

void StatusBook::setData(const std::vector<StarData>& stars, CharacterData* opponent, CharacterData* player) {
    setStarData(stars);
    setOpponentData(opponent);
    setPlayerData(player);
}

void StatusBook::setStarData(const std::vector<StarData>& stars) {
    m_starsContent->setData(stars);
}

void StatusBook::setOpponentData(CharacterData* opponent) {
    m_opponent = opponent;
    m_npcStatsContent->setData(opponent, m_dirty[m_contentMode]);
}

void StatusBook::setPlayerData(CharacterData* player) {
    m_player = player;
    // While another page is open only the pointer is kept, and the player page catches up when
    // updateContent opens it. The dirty mark is read but not cleared, so a marked page still gets
    // its full refresh there.
    if (m_contentMode == ContentMode::Player) {
        m_userStatsContent->setData(player, m_dirty[m_contentMode]);
    }
}

void StatusBook::updateNPCShieldData(bool force) {
    m_npcStatsContent->updateShieldData(force);
}

void StatusBook::updatePlayerShieldData(bool force) {
    m_userStatsContent->updateShieldData(force);
}

void StatusBook::initWithContentMode(ContentMode mode, float /*unused*/) {
    // The mode has to be set first, as updateContent reads it to choose the page and its dirty
    // mark.
    m_contentMode = mode;
    setActiveTabButton(mode);
    updateContent(false);
}

void StatusBook::setContentMode(ContentMode mode, bool /*unused*/) {
    if (mode != m_contentMode) {
        // During the tutorial a press on the open page's tab leaves the book open, and tabPressed
        // only takes the next step.
        initWithContentMode(mode);
    } else if (!m_tutorialRunning) {
        hud()->retractAndHide(false, false);
    }
}

void StatusBook::setStatsContentMode(UserStatsContent::ContentMode mode, bool swapLock) {
    m_userStatsContent->setContentMode(mode, swapLock);
}

void StatusBook::updateContent(bool force) {
    // The exchange stands before `force` so that the mark is cleared even on a forced refresh; the
    // other way round, the short circuit would skip it. Only the open page's mark is cleared, and
    // the others keep theirs until their turn.
    const bool full = std::exchange(m_dirty[m_contentMode], false) || force;
    m_starsContent->setVisible(m_contentMode == ContentMode::Stars);
    m_npcStatsContent->setVisible(m_contentMode == ContentMode::Opponent);
    m_userStatsContent->setVisible(m_contentMode == ContentMode::Player);
    m_npcStatsContent->updateButtonsForTutorial();
    m_userStatsContent->updateButtonsForTutorial();

    if (m_contentMode == ContentMode::Opponent) {
        m_npcStatsContent->setData(m_opponent, full);
    } else if (m_contentMode == ContentMode::Player) {
        // The player page shows the current profile, whatever setPlayerData was given last. If the
        // kept pointer was another one, or null, the page is read in full even without a dirty
        // mark.
        CharacterData* profile = ZVApp::playerData();
        const bool replaced = std::exchange(m_player, profile) != profile;
        m_userStatsContent->setData(profile, full || replaced);
    }
}

void StatusBook::setActiveTabButton(ContentMode mode) {
    menuButtons().finalize();
    // The active tab stays enabled as well, since pressing it is how setContentMode is asked to
    // close the book.
    tabButtons().setEnabled(true);
    showTab(m_starsButton, mode == ContentMode::Stars ? "tab_star_active.png" : "tab_star.png");
    showTab(m_opponentStatsButton, mode == ContentMode::Opponent ? "tab_enemy_active.png" : "tab_enemy.png");
    showTab(m_playerStatsButton, mode == ContentMode::Player ? "tab_player_active.png" : "tab_player.png");
}

void StatusBook::setEnabledContent(bool stars, bool opponent, bool player) {
    offerTab(m_starsButton, stars);
    offerTab(m_opponentStatsButton, opponent);
    offerTab(m_playerStatsButton, player);
}

void StatusBook::adjustToLayer(ZVLayerType type) {
    updateButtonsForTutorial(type);
}

void StatusBook::updateWithCurrentLayer(ZVLayerType type) {
    ButtonGroup{m_magicButton, m_effectsButton, m_helpButton}.setEnabled(true);
    // Enabling and showing the forfeit button are decided apart. This turns it off on the world
    // map alone, while updateButtonsForTutorial shows it on the zone map, in battle and in the
    // tower, and only if the player data allows it.
    m_forfeitButton->setEnabled(type != ZVLayerType::WorldMap);
    updateButtonsForTutorial(type);
}

void StatusBook::updateButtonsForTutorial(ZVLayerType type) {
    // In battle the swap buttons are taken away, whichever page is open.
    m_userStatsContent->setSwapButtonsVisible(type != ZVLayerType::Battle);
    m_forfeitButton->setVisible(ZVApp::playerData()->hasForfeitButtonEnabled() && canForfeitOn(type));
}

void StatusBook::adjustForGameNode(bool overGameNode) {
    m_forfeitButton->setEnabled(!overGameNode && ZVApp::playerData()->hasForfeitButtonEnabled());
}

void StatusBook::setMenuButtonsEnabled(bool enabled) {
    menuButtons().setEnabled(enabled);
}

void StatusBook::onHide() {
    setVisible(false);
}

void StatusBook::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_starsButton) {
        tabPressed(ContentMode::Stars);
    } else if (sender == m_opponentStatsButton) {
        tabPressed(ContentMode::Opponent);
    } else if (sender == m_playerStatsButton) {
        tabPressed(ContentMode::Player);
    } else if (sender == m_magicButton) {
        play("se_decide");
        hud()->showMagicPopup();
    } else if (sender == m_effectsButton) {
        play("se_decide");
        hud()->showEffectsPopup();
    } else if (sender == m_helpButton) {
        play("se_decide");
        hud()->showHelpPopup();
    } else if (sender == m_forfeitButton) {
        play("se_decide");
        // The callback is handed to the HUD along with the retraction and is not called here, so
        // it has to be set before the press.
        hud()->retractAndHide(false, false, forfeitCallback);
    } else if (sender == m_closeButton) {
        closePressed();
    }
}

void StatusBook::tabPressed(ContentMode mode) {
    play("se_menu_tab_change");
    setContentMode(mode);
    if (mode == ContentMode::Player) {
        // Pressing the player tab also resets that page to its normal mode, even if it was open
        // already.
        m_userStatsContent->setContentMode(UserStatsContent::ContentMode::Normal);
    }
    // The step comes last, so that it finds the page already changed.
    if (m_tutorialRunning) {
        nextTutorialStep();
    }
}

void StatusBook::closePressed() {
    play("se_menu_collapse");
    hud()->retractAndHide(false, false);
    if (m_tutorialRunning) {
        nextTutorialStep();
    }
}
