// Building the battle screen, and its opening animation.

#include "battle/BattleManager.h"
#include "battle/table/CardManager.h"
#include "battleui/BackgroundFelt.h"
#include "battleui/BattleBackgroundUI.h"
#include "battleui/BattleLayer.h"
#include "battleui/PokerChipFountain.h"
#include "battleui/SidebarUI.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "map/hud/HUDLayer.h"
#include "map/session/StarData.h"
#include "shell/ZVApp.h"
#include "tutorial/TutorialBattleManager.h"
#include "tutorial/TutorialCardManager.h"

#include <algorithm>

using namespace engine;

namespace {

// In degrees: the turn that makes a part face a player at the far side of the screen.
constexpr float HALF_TURN = 180;
constexpr float BOARD_DELAY = 0.5f;
constexpr float SIDEBAR_DELAY = 1;
constexpr float TRAY_DELAY = 1.375f;

// Reads the player's tutorial sequence afresh at each call, so the answer can change between two
// calls; an empty list gives false.
bool inAnyOf(std::initializer_list<ZVTutorial::Sequence> sequences) {
    return std::ranges::find(sequences, ZVApp::playerData()->getCurrentTutorialSequence()) != sequences.end();
}

// Centres the tray across the screen and puts its anchor point at height `y`. Both number anchors
// are in the tray's own space, so they turn with a rotated tray.
void placeTray(TrayUI* tray, const Vec2& anchor, float y, const Vec2& numbersAnchor) {
    tray->setAnchorPoint(anchor);
    tray->setPosition(ZVApp::screenCenter().x, y);
    tray->setInnerTriggerWindowAnchor(numbersAnchor);
    tray->setDamageTextAnchor(numbersAnchor);
    tray->cacheContentSizes();
}

} // namespace

// Builds the screen's parts and leaves them hidden, except the felt, until playOpening() shows
// them. The side bars and trays must exist before setFurnitureVisible(), which calls each part
// without a null check. The card positions loaded here are read later by createCardManager().
void BattleLayer::createBackground() {
    m_felt = BackgroundFelt::createCCB();
    m_felt->setPosition(ZVApp::screenCenter());
    addChild(m_felt, FELT_Z);

    m_backgroundUI = BattleBackgroundUI::createCCB();
    m_backgroundUI->setPosition(ZVApp::screenCenter());
    addChild(m_backgroundUI, BOARD_Z);
    m_backgroundUI->loadPositions();

    createSidebars();
    createTrayDisplays();
    setFurnitureVisible(false);
}

void BattleLayer::setFurnitureVisible(bool visible) {
    for (Node* part : std::initializer_list<Node*>{m_backgroundUI, m_playerSidebar, m_opponentSidebar, m_playerTrayUI,
                                                   m_opponentTrayUI}) {
        part->setVisible(visible);
    }
}

void BattleLayer::createSidebars() {
    m_playerSidebar = SidebarUI::createCCB();
    m_opponentSidebar = SidebarUI::createCCB();
    for (SidebarUI* bar : {m_playerSidebar.get(), m_opponentSidebar.get()}) {
        bar->setAnchorPoint(Vec2::ANCHOR_MIDDLE_RIGHT);
        addChild(bar, SIDEBAR_Z);
    }

    const Size screen = ZVApp::screenSize();
    // Zero at a design scalar of 1. With a bar 200 wide and a scalar of 0.8 it is 200 * 0.2 / 2 =
    // 20, so the player's bar is anchored 20 in from the right edge and the opponent's 20 in from
    // the left.
    const float inset = m_playerSidebar->getContentSize().width * (1 - ZVApp::designScalar()) / 2;
    m_playerSidebar->setPosition(screen.width - inset, screen.height / 2);
    m_opponentSidebar->setPosition(inset, screen.height / 2);
    // Both bars are anchored at their right side; the half turn about that point makes this one
    // reach inwards from the left edge.
    m_opponentSidebar->setRotation(HALF_TURN);
    // With a single player nobody reads from the far side, so the opponent's widgets are turned
    // back upright and its pass button goes.
    if (m_settings.isSinglePlayer()) {
        m_opponentSidebar->getPassButton()->setVisible(false);
        m_opponentSidebar->turnWidgetsUpright();
    }
}

void BattleLayer::createTrayDisplays() {
    const float top = ZVApp::screenSize().height;
    const bool singlePlayer = m_settings.isSinglePlayer();
    m_playerTrayUI = singlePlayer ? TrayUI::createCCBForPlayer() : TrayUI::createCCBForMultiplayer();
    m_opponentTrayUI = singlePlayer ? TrayUI::createCCBForNPC() : TrayUI::createCCBForMultiplayer();

    placeTray(m_playerTrayUI, Vec2::ANCHOR_MIDDLE_BOTTOM, 0, Vec2::ANCHOR_MIDDLE_RIGHT);
    if (singlePlayer) {
        placeTray(m_opponentTrayUI, Vec2::ANCHOR_MIDDLE_TOP, top, Vec2::ANCHOR_MIDDLE_LEFT);
    } else {
        m_opponentTrayUI->setRotation(HALF_TURN);
        // The half turn about the top anchor makes the tray reach upwards from it, so the anchor
        // sits one tray height below the top. On a screen 1000 high, a tray of 200 is anchored at
        // 800 and fills 800 to 1000. Its own middle right then lies on the screen's left, where
        // the upright tray has its numbers too.
        placeTray(m_opponentTrayUI, Vec2::ANCHOR_MIDDLE_TOP, top - m_opponentTrayUI->getContentSize().height,
                  Vec2::ANCHOR_MIDDLE_RIGHT);
    }
    addChild(m_playerTrayUI, TRAY_Z);
    addChild(m_opponentTrayUI, TRAY_Z);
    if (singlePlayer) {
        m_playerTrayUI->skinIt(false, false);
        m_opponentTrayUI->skinIt(true, true);
    }
}

// Needs createBackground() to have run. The order matters: the battle manager is given the trays
// and the card manager, and the status book's forfeit callback is bound to the battle manager.
void BattleLayer::doTransitionIn() {
    createPlayerTrays();
    createCardManager();
    createBattleManager();
    createPokerChipFoutains();
    playOpening();
    fillStatusBook();
}

void BattleLayer::createPlayerTrays() {
    // Both trays are made together, so testing one answers for both, and a second call keeps the
    // pair.
    if (!m_playerTray) {
        m_playerTray = std::make_unique<CharacterTray>(Source::Player1, m_player, m_playerTrayUI, m_playerSidebar);
        m_opponentTray =
            std::make_unique<CharacterTray>(Source::Player2, m_opponent, m_opponentTrayUI, m_opponentSidebar);
    }
}

void BattleLayer::createCardManager() {
    // Cleared with the pointer, or completeCardManagerConfiguration() would take the new manager
    // for one already set up.
    m_cardManagerConfigured = false;
    m_cardManager = nullptr;
    if (m_inTutorial && inAnyOf({ZVTutorial::Sequence::FirstBattle, ZVTutorial::Sequence::MagicBattle})) {
        m_cardManager = TutorialCardManager::create();
        if (m_cardManager && inAnyOf({ZVTutorial::Sequence::MagicBattle})) {
            m_cardManager->setTapPlacementEnabled(true);
        }
    }
    // Reached outside those two tutorial battles, and also when the tutorial manager could not be
    // created.
    if (!m_cardManager) {
        m_cardManager = CardManager::create();
    }
    addChild(m_cardManager, TABLE_Z);
    m_cardManager->m_turnEndCallback = guarded(this, &BattleLayer::turnEndCallback);
    m_cardManager->configureBoard(m_backgroundUI->getCardPositions(), Vec2::ZERO);
    completeCardManagerConfiguration();
}

void BattleLayer::completeCardManagerConfiguration() {
    // The exchange marks the work as done while testing it, so a repeated call returns here.
    // Without a manager the flag is left alone, and a later call can still configure one.
    if (!m_cardManager || std::exchange(m_cardManagerConfigured, true)) {
        return;
    }
    m_cardManager->configureTrayPositions(m_playerTrayUI, m_opponentTrayUI);
    m_cardManager->configurePlayerAttributes(m_player->getIsNPC(), m_opponent->getIsNPC());
    m_cardManager->finalizeConfiguration();
}

void BattleLayer::createBattleManager() {
    using enum ZVTutorial::Sequence;
    const auto createWith = [this](auto create) -> BattleManager* {
        return create(&m_settings, m_cardManager, m_playerTray.get(), m_opponentTray.get(),
                      guarded(this, &BattleLayer::finishBattle));
    };
    // A wider list than in createCardManager(): the second and third battles pair the tutorial
    // battle manager with the plain card manager.
    if (m_inTutorial && inAnyOf({FirstBattle, SecondBattle, ThirdBattle, MagicBattle})) {
        m_battleManager = createWith(&TutorialBattleManager::create);
    } else if (m_inTutorial && !ZVApp::playerData()->hasCompletedTutorialVillage1()) {
        m_battleManager = createWith(&BarelyTutorialBattleManager::create);
    }
    if (!m_battleManager) {
        m_battleManager = createWith(&BattleManager::create);
    }
    addChild(m_battleManager, FRONT_Z);
}

void BattleLayer::createPokerChipFoutains() {
    for (TrayUI* tray : {m_playerTrayUI.get(), m_opponentTrayUI.get()}) {
        // The fountain is a child of this layer, not of its tray, so it is drawn at the front and
        // does not turn with the opponent's tray.
        PokerChipFountain* fountain = PokerChipFountain::create();
        addChild(fountain, FRONT_Z);
        tray->setPokerChipFountain(fountain);
    }
}

void BattleLayer::playOpening() {
    m_felt->setVisible(true);
    setFurnitureVisible(true);
    m_felt->doOpen(0);
    m_backgroundUI->doOpen(BOARD_DELAY);
    m_playerSidebar->doOpen(SIDEBAR_DELAY);
    m_opponentSidebar->doOpen(SIDEBAR_DELAY);
    m_playerTrayUI->doOpen(TRAY_DELAY, {});
    // Both trays start at the same delay, so one of them is enough to report the end; giving the
    // callback to both would report it twice.
    m_opponentTrayUI->doOpen(TRAY_DELAY, guarded(this, &BattleLayer::transitionComplete));
}

void BattleLayer::fillStatusBook() {
    StatusBook* book = m_hud->getStatusBook();
    if (!book) {
        return;
    }
    book->forfeitCallback = guarded(m_battleManager, &BattleManager::forfeit);
    // Stars belong to single-player battles: otherwise the book gets an empty set and its stars
    // page is not marked for refilling. The pages are marked before updateContent() is called.
    if (m_settings.isSinglePlayer()) {
        book->setData(ZVApp::playerData()->getStars(), m_opponent, m_player);
        book->setContentDirtyForMode(StatusBook::ContentMode::Stars);
    } else {
        book->setData({}, m_opponent, m_player);
    }
    book->setContentDirtyForMode(StatusBook::ContentMode::Player);
    book->setContentDirtyForMode(StatusBook::ContentMode::Opponent);
    book->updateContent(true);
}
