// The end of the battle: victory, defeat, forfeit and revive.

#include "battle/BattleManager.h"
#include "battle/SpellVisuals.h"
#include "battle/combatant/AggregateBattleStats.h"
#include "battle/combatant/BattleSettings.h"
#include "battle/spells/StatusEffects.h"
#include "battle/table/CardManager.h"
#include "battleui/WildCardGauge.h"
#include "battleui/result/BattleResult.h"
#include "battleui/tray/CharacterTray.h"
#include "battleui/tray/TrayUI.h"
#include "data/PlayerData.h"
#include "data/content/WeaponData.h"
#include "engine/Engine.h"
#include "liveops/IKontagentManager.h"
#include "map/hud/HUDLayer.h"
#include "map/session/ZoneSessionData.h"
#include "rurered/RUReredManager.h"
#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "social/SocialServices.h"

#include <algorithm>

using namespace engine;

namespace {

// The order of the values is the order of the ending. endBattleSequence() takes one step per call,
// and a step that puts up a banner or the overlay hands on the call that takes the next one.
enum class EndStep { Conclude, ShowBanner, ShowOverlay, ConfirmDefeat, Finish };
// The header holds the number of the last step as a plain constant, so adding or removing a step
// here has to go with a change there, or the build stops.
static_assert(static_cast<int>(EndStep::Finish) == BattleManager::MAX_END_BATTLE_SEQUENCE_STEP);

constexpr float VICTORY_TEXT_RAISE = 8;
constexpr float PVP_BANNER_SECONDS = 1.5f;
constexpr float REVIVED_HEALTH_SHARE = 0.5f;
// Stands in for a zone number in a Trophy and switches the zone comparison off.
constexpr int ANY_ZONE = -1;

// An achievement for beating one opponent. The name is compared exactly with the one in the
// character data, so an opponent that is renamed there no longer earns its trophy.
struct Trophy {
    const char* opponent;
    int zone;
    AchievementId achievement;
};

// Beating SEABANE in zone 28 posts FoodChain, and beating it in zone 27 posts nothing. WALDO
// counts in whatever zone he is beaten.
constexpr Trophy TROPHIES[] = {
    {"FOREST TITAN", 15, AchievementId::ThatsNoTree},      {"SEABANE", 28, AchievementId::FoodChain},
    {"HORNED HYDRA", 41, AchievementId::TripleGuillotine}, {"NIGHTMARE", 54, AchievementId::IsThisTheEnd},
    {"WALDO", ANY_ZONE, AchievementId::FoundWaldo},        {"DOPPELGANGER", ANY_ZONE, AchievementId::Twinsies},
};

// A battle that finishBattle() reports as part of the story. Either the id matches by itself, or
// the opponent and the zone match together.
struct StoryBattle {
    const char* battleId;
    const char* opponent;
    int zone;
};

constexpr StoryBattle STORY_BATTLES[] = {
    {"0000009002", "CLONE", 9}, {"0000019002", "WALDO", 19}, {"0000054018", "NIGHTMARE", 54}};

// The colours and the gradient steps come in equal numbers, four of each here and three of each
// for the defeat.
void showVictoryBanner(CallFunc* done) {
    ZVApp::layerManager()->showCustomBattleBannerResultNotification(
        Sprite::create("textures/banner_victory.png"), "se_story_impact", ZVApp::stringForKey("banner_victory"),
        {{233, 178, 29}, {255, 252, 29}, {198, 123, 26}, {111, 75, 28}}, {0, 0.2f, 0.75f, 0.77f}, 0, VICTORY_TEXT_RAISE,
        done);
}

void showDefeatBanner(CallFunc* done) {
    ZVApp::layerManager()->showCustomBattleBannerResultNotification(
        Sprite::create("textures/banner_defeat.png"), "se_story_impact", ZVApp::stringForKey("banner_defeat"),
        {{153, 13, 13}, {109, 0, 0}, {230, 72, 163}}, {0.44f, 0.88f, 0.94f}, 0, 0, done);
}

// A weapon with a Farm boost of 0.5 gives 1.5. Without that passive, or in a Tower battle, the
// result is 1 and the coins stay as they are.
float coinMultiplier(const WeaponData* weapon, Battle::Type battleType) {
    const auto* farm = WeaponData::getPassive<FarmEffect>(weapon, StatusEffectId::Farm);
    return farm && battleType != Battle::Type::Tower ? 1 + farm->getBoost() : 1;
}

// Called on a win and on an accepted loss. A revive or a cancelled forfeit does not come here,
// because the battle goes on and the spells are still needed.
void releaseSpells(PlayerData& profile) {
    profile.refundUnusedSpells();
    profile.cleanupActiveSpells();
}

} // namespace

void BattleManager::forfeit() {
    // At any other moment a running sequence would be cut short, and cancelling would not take it up again.
    const bool turnIsOpen = m_state == BattleState::WaitingForInput && m_cardsPlaced < CARDS_PER_TURN;
    if (!turnIsOpen || m_battleOver) {
        return;
    }
    // Both flags have to be set before the ending starts. The player's own flag makes isWon()
    // false, and m_forfeitRequested makes showResultOverlay() choose the forfeit page instead of
    // the loss page.
    m_forfeitRequested = true;
    m_activePlayer->setForfeited(true);
    endBattle();
}

// A forfeit outweighs everything else: even with the opponent defeated, the battle is not won. The
// steps of the ending ask this anew each time, so changing the forfeited flag between two steps
// changes the path taken from there on.
bool BattleManager::isWon() const {
    return !getPlayerFromActive()->getForfeited() && getOpponentFromNext()->defeated();
}

void BattleManager::endBattleSequence() {
    for (const auto& side : m_players) {
        side->getTrayUI()->removeOverkillTexts();
    }
    // Taking a step also moves the counter on. That is why a case with nothing to show can call
    // this method again and arrive at the next case instead of repeating itself.
    switch (takeStep<EndStep>(m_battleStep)) {
    case EndStep::Conclude:
        m_cardManager->disableCardHandGlowParticles();
        // The tutorial is concluded here only if the player is still standing. In the other cases
        // a scripted sequence may step in; when it reports true the chain stops here, and going on
        // is left to that sequence.
        if (m_settings->isSinglePlayer() && !getPlayerFromActive()->defeated()) {
            concludeTutorialBattle();
        } else if (doCustomPreEndBattleCompleteSequence()) {
            return;
        }
        return endBattleSequence();
    case EndStep::ShowBanner:
        return m_settings->isSinglePlayer() ? showResultBanner() : showPvpVictory();
    case EndStep::ShowOverlay:
        // A battle between two players has no overlay, so it passes straight on to the next step.
        return m_settings->isSinglePlayer() ? showResultOverlay() : endBattleSequence();
    case EndStep::ConfirmDefeat:
        return isWon() ? endBattleSequence() : confirmDefeat();
    case EndStep::Finish:
        return finishBattle();
    }
}

void BattleManager::concludeTutorialBattle() {
    using Stage = ZVTutorial::Sequence;
    PlayerData* profile = ZVApp::playerData();
    // Leaves after the first match, so one battle completes at most one stage. If completing a
    // stage moved the profile to the next one in this list, a loop that went on would complete
    // that one too.
    for (const Stage stage : {Stage::FirstBattle, Stage::SecondBattle, Stage::ThirdBattle, Stage::MagicBattle}) {
        if (profile->inTutorialSequence(stage)) {
            profile->completeCurrentTutorialSequence();
            profile->saveDataLocal();
            return;
        }
    }
}

// Shows a banner only for a battle that was fought out. If either side forfeited it goes straight
// on to the overlay; the player's own forfeit gets its banner later, from confirmDefeat().
void BattleManager::showResultBanner() {
    if (HUDLayer* hud = ZVApp::layerManager()->getHUD()) {
        hud->hideLaunchButton();
    }
    if (isWon()) {
        RUReredManager::getInstance()->stopBGM();
        if (!getOpponentFromNext()->getForfeited()) {
            return showVictoryBanner(then(&BattleManager::endBattleSequence));
        }
    } else if (!getPlayerFromActive()->getForfeited()) {
        // Paused and not stopped, because battleResultResponse() resumes the same music if the
        // player stays in the battle.
        RUReredManager::getInstance()->pauseBGM();
        return showDefeatBanner(then(&BattleManager::endBattleSequence));
    }
    endBattleSequence();
}

void BattleManager::showPvpVictory() {
    // The banner is turned towards the active player, so after a loss the other side has to become
    // active first. Index and pointer are changed together to keep naming the same player.
    if (!isWon()) {
        m_activePlayer = getNextPlayer();
        m_activeIndex = static_cast<int>(m_activePlayer->getId());
    }
    ZVApp::layerManager()->showCustomSpriteNotification("textures/banner_victory.png", "se_monster_defeat", true,
                                                        PVP_BANNER_SECONDS, getBannerRotationForActivePlayer(),
                                                        then(&BattleManager::endBattleSequence));
}

void BattleManager::showResultOverlay() {
    // battleResultResponse() takes the overlay off the screen but leaves this pointer set, so a
    // second defeat after a revive uses the same overlay again.
    if (!m_battleResult) {
        m_battleResult = BattleResult::create(getOpponentFromNext()->getCharacterData(), m_settings);
    }
    // Hidden while its page is chosen and filled. It is shown at the end, when the callback for
    // the answer is in place as well.
    m_battleResult->setVisible(false);
    addChild(m_battleResult, SpellVisuals::Z_ORDER + 1);
    // The chip fountains share the sequencer's depth and came after it, so chips still in flight from the last hit
    // would be drawn over the result; coming last among its equals puts the overlay above them.
    if (Node* layer = getParent()) {
        layer->reorderChild(this, getLocalZOrder());
    }

    if (isWon()) {
        bookVictory();
    } else if (m_forfeitRequested) {
        m_battleResult->showBattleForfeit();
        reportForfeitFunnel("Click_Forfeit");
    } else {
        m_battleResult->showBattleLoss(true);
        reportReviveFunnel("Lose_Battle");
        // Also serves as a mark for leaveBattle(), which tells an accepted defeat from a confirmed
        // forfeit by it.
        ZVApp::getKontagentManager()->setPurchaseSource(PurchaseSourceBattleLost);
    }
    m_battleResult->completionCallback = guarded(this, &BattleManager::battleResultResponse);
    m_battleResult->setVisible(true);
}

// Settles everything a win brings before the overlay shows it, since the page needs the two
// bonuses computed here. The save comes after the rewards, the statistics, the gauge and the
// energy, so that it includes them all.
void BattleManager::bookVictory() {
    PlayerData* profile = ZVApp::playerData();
    BattlePlayer* player = getPlayerFromActive();
    CharacterData* opponent = getOpponentFromNext()->getCharacterData();
    reportBattleExperience("Win");
    destroyAllParticleSystems();
    releaseSpells(*profile);

    RUReredManager* audio = RUReredManager::getInstance();
    audio->play("se_clear_battle");
    audio->play(opponent->getIsBoss() ? "se_boss_monster_defeat" : "se_monster_defeat");
    audio->stopBGM();

    const ZoneSession::RewardParams rewards{
        .source = opponent->hasEmbeddedChest() ? ZoneSession::RewardSource::Chest : ZoneSession::RewardSource::Battle,
        .repeatCoinMultiplier = coinMultiplier(player->getWeaponData(), m_settings->getBattleType()),
        .allowRepeatCoins = true,
        .allowRepeatRefillCoins = true,
        .withholdRewards = m_monsterEscaped};
    // Has to come before the current battle id is emptied further down, because the id is passed
    // along here.
    profile->consumeTarget(m_settings->getBattleType(), opponent, profile->getCurrentBattleId(),
                           profile->getCurrentNode(), rewards);

    BattleStats* stats = player->getStats();
    // The final health has to be in the statistics before the session is pushed to the aggregate.
    stats->recordHealthEnding(player->getHealth());
    profile->getAggregateBattleStats()->pushBattleSession(player->markStatsMoved());
    const int turns = stats->getRecordForKey(BattleStats::Keys::TotalTurns);
    const int turnBonus = profile->getZoneSessionData()->accrueTurnBonus(turns);
    const int handBonus = profile->getZoneSessionData()->accrueHandBonus(stats->getPokerHands());

    // Carries the charge of the gauge over from the tray to the profile, to be saved with the
    // rest.
    profile->setWildCardGaugeFill(player->getTray()->getWildCardGauge()->getGaugeData().current());
    profile->setCurrentBattleId({});
    profile->keepBattleEnergy();
    savePlayer();
    postVictoryAchievements(turns);
    m_battleResult->showBattleWin(turnBonus, handBonus, m_monsterEscaped);
}

void BattleManager::postVictoryAchievements(int turns) {
    SocialServices* services = SocialServices::getInstance();
    // Exactly one health point left; a win with two does not count.
    if (getPlayerFromActive()->getHealth() == 1) {
        services->postAchievement(AchievementId::ByAPixel);
    }
    // The first turn is not counted, so one is still the player's first.
    if (turns <= 1) {
        services->postAchievement(AchievementId::DefeatIn1);
    }
    const std::string& name = getOpponentFromNext()->getCharacterData()->getName();
    const int zone = ZVApp::playerData()->getCurrentZone();
    // Goes through the whole table without stopping at a match, so several entries for one
    // opponent would each be posted. The save follows once, after the loop.
    for (const Trophy& trophy : TROPHIES) {
        if (name == trophy.opponent && (trophy.zone == ANY_ZONE || trophy.zone == zone)) {
            services->postAchievement(trophy.achievement);
        }
    }
    services->saveAchievementData();
}

void BattleManager::savePlayer() const {
    ZVApp::playerData()->saveDataWithOptions(true, m_saveRemotely);
}

// After a win the answer makes no difference and the ending runs on. After a loss or a forfeit,
// false leaves the battle and true takes it up again.
void BattleManager::battleResultResponse(bool stay) {
    m_battleResult->removeFromParent();
    if (isWon()) {
        return endBattleSequence();
    }
    if (!stay) {
        return leaveBattle();
    }

    // The ending is undone before play resumes. forfeit() refuses while m_battleOver is set, and a
    // leftover m_forfeitRequested would make a later defeat show the forfeit page.
    m_battleOver = false;
    m_forfeitRequested = false;
    RUReredManager::getInstance()->resumeBGM();
    // The player's own flag still tells which page was answered, as m_forfeitRequested has just
    // been cleared. cancelForfeit() then clears this one too.
    if (getPlayerFromActive()->getForfeited()) {
        cancelForfeit();
    } else {
        revive();
    }
    if (HUDLayer* hud = ZVApp::layerManager()->getHUD()) {
        hud->showLaunchButton();
    }
}

void BattleManager::leaveBattle() {
    // A forfeit leaves the turn open. A move made now would put its banner in the place of the one that ends the
    // battle.
    setBattleState(BattleState::Busy);
    m_activePlayer->setTrayLocked(true, false);
    m_cardManager->setCurrentMode(Source::None);

    // An opponent that can escape turns the loss into another ending. The forfeited flag is
    // cleared first, because isWon() would otherwise stay false whatever the escape leads to, and
    // endBattle() is called in place of the next step.
    if (BattlePlayer* opponent = getOpponentFromNext(); opponent->hasAbility(AbilityData::Type::Escape)) {
        getPlayerFromActive()->setForfeited(false);
        letMonsterEscape(*opponent);
        return endBattle();
    }

    reportForfeitFunnel("Confirm_Forfeit");
    IKontagentManager* analytics = ZVApp::getKontagentManager();
    if (analytics->getPurchaseSource() == PurchaseSourceBattleLost) {
        reportReviveFunnel("Accept_Loss");
        // Reset after it has been read, so that this defeat is not taken for the source of
        // anything later.
        analytics->setPurchaseSource(PurchaseSourceNone);
        reportBattleExperience("Loss");
    } else {
        reportBattleExperience("Forfeit");
    }

    PlayerData* profile = ZVApp::playerData();
    releaseSpells(*profile);
    profile->clearSessionDataOnLoss(m_settings->getBattleType() != Battle::Type::Tower);
    profile->setCurrentBattleId({});
    profile->keepBattleEnergy();
    savePlayer();
    // The next step is ConfirmDefeat, which shows the banner that a forfeit has not had so far.
    endBattleSequence();
}

void BattleManager::cancelForfeit() {
    getPlayerFromActive()->setForfeited(false);
    reportForfeitFunnel("Cancel_Forfeit");
    ZVApp::playerData()->saveDataLocal();
}

/// The overlay has already charged for it.
void BattleManager::revive() {
    BattlePlayer* player = getPlayerFromActive();
    RUReredManager::getInstance()->play("se_sfx_recover_2");
    m_settings->useRevive();
    // With a maximum of 80, a player at zero gets 40 points back. If there is still health left
    // nothing is added, and the revive is not noted in m_reviveUsed.
    if (player->getHealth() < 1) {
        player->getTray()->addHealthPoints(static_cast<float>(player->getMaxHealth()) * REVIVED_HEALTH_SHARE);
        m_reviveUsed = "Yes";
    }
    // The start of the next turn changes sides again.
    if (player == m_activePlayer) {
        setNextPlayer();
    }
    // The effects go from the character data first; the tray is then brought into line with it.
    player->getCharacterData()->removeAllStatusEffects();
    player->getTray()->synchronizeStatusEffects();

    PlayerData* profile = ZVApp::playerData();
    // The tutorial takes over from here: neither the board nor the save below is reached on this
    // path.
    if (profile->getTutorialReviveFlow()) {
        profile->setTutorialReviveFlow(false);
        return displayReviveTutorialStep();
    }
    manipulateBoard(thenRun(BattleSequence::StartTurn, true));
    // Has to be set before savePlayer(), which passes it on as its second option.
    m_saveRemotely = true;
    savePlayer();
}

void BattleManager::confirmDefeat() {
    PlayerData* profile = ZVApp::playerData();
    if (m_settings->isSinglePlayer() && profile->hasMagicEnabled() &&
        !profile->hasCompletedTutorialSequence(ZVTutorial::Sequence::CompleteSecondZone)) {
        profile->unsetSelectedMagicId(SpellMode::Free);
        profile->unsetSelectedMagicId(SpellMode::SoftCurrency);
    }
    // A player who was defeated saw the banner before the overlay, so only a forfeit still needs
    // one.
    if (!getPlayerFromActive()->getForfeited()) {
        return endBattleSequence();
    }
    RUReredManager::getInstance()->stopBGM();
    showDefeatBanner(then(&BattleManager::endBattleSequence));
}

// WALDO in zone 19 matches by name and zone, and a battle with the id 0000019002 matches whoever
// the opponent is. The id is the manager's own, because the profile's current one has been emptied
// by the time finishBattle() asks.
bool BattleManager::isStoryBattle() const {
    const std::string& name = getOpponentFromNext()->getCharacterData()->getName();
    const int zone = ZVApp::playerData()->getCurrentZone();
    return std::ranges::any_of(STORY_BATTLES, [&](const StoryBattle& story) {
        return m_battleId == story.battleId || (name == story.opponent && zone == story.zone);
    });
}

void BattleManager::finishBattle() {
    destroyAllParticleSystems();
    if (!m_finishCallback) {
        return;
    }
    const bool inZone = m_settings->getBattleType() == Battle::Type::Zone;
    const bool beaten = getOpponentFromNext()->defeated();
    // Only a Zone battle whose opponent still stands names the world map. A beaten opponent, or
    // any other type of battle, gives None.
    const ZVLayerType next = inZone && !beaten ? ZVLayerType::WorldMap : ZVLayerType::None;
    // The callback is taken out of the member before it runs. If it leads back here, the check
    // above finds nothing and returns, so it is not called twice.
    std::exchange(m_finishCallback, nullptr)(next, inZone && beaten && isStoryBattle());
}
