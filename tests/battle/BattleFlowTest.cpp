/*
 * Plays battles on the running game and checks turns, damage, effects, banners, endings and
 * reports. A test fills in the match settings first, calls begin, and then moves through helpers
 * that wait for the player's next turn and answer false once the battle is over. Where play alone
 * would seldom lead to a state, the test sets it on the battle, the table or a combatant directly.
 * Tests of endings also read back the analytics file that the session has written.
 */
#include "shell/ZVApp.h"
#include "tests/battle/Duel.h"

#include "battle/combatant/AggregateBattleStats.h"
#include "battle/spells/ReplacementSpell.h"
#include "battle/spells/SpellKinds.h"
#include "battle/table/PokerHandsLogic.h"
#include "battleui/BattleLayer.h"
#include "battleui/tray/CharacterTray.h"
#include "data/content/ContentFile.h"
#include "drive/Sight.h"
#include "engine/io/JsonDictionary.h"
#include "liveops/BonusCardData.h"
#include "server/Achievement.h"
#include "shell/LayerManager.h"
#include "social/SocialServices.h"
#include "system/Files.h"

#include <cmath>
#include <gmock/gmock.h>
#include <map>
#include <set>
#include <sstream>

using drive::BattleBot;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The cards on the board when a turn opens on a cleared table. Two more mean that the cards of a
// move are still lying there.
constexpr int CENTER_CARDS = 9;
// Steps on the way to giving up or losing, which events() keeps by their names, whatever category
// they carry.
const std::set<std::string> FUNNEL = {"Lose_Battle", "Accept_Loss", "Click_Forfeit", "Confirm_Forfeit",
                                      "Cancel_Forfeit"};

// One strike under one ward, and the health that each side must lose by it, as positive numbers.
// An empty effect arms a plain weapon.
struct HitCase {
    const char* name;
    BuffType ward;
    const char* effect;
    int monsterLoses;
    int playerLoses;
};

class Hits : public Duel, public testing::WithParamInterface<HitCase> {};

TEST_P(Hits, ReachBothSidesAsTheRulesSay) {
    constexpr int SHIELD = 4;
    const HitCase& hit = GetParam();
    arm(*ZVApp::playerData(), HIT, hit.effect);
    begin();
    monster().getCharacterData()->setDefense(SHIELD);
    // The 0.5 is the share that the partial wards work with. The ward of kind None is there too,
    // as a spell that must change nothing.
    const ReinforcementSpell ward({.behavior = SpellBehavior::Reinforcement}, hit.ward, BuffTargetType::Damage, {},
                                  {0.5f}, true);
    battle().addSpellToGlobal(&ward, Source::Player2);
    ASSERT_TRUE(strike());
    EXPECT_EQ(HEALTH - monster().getHealth(), hit.monsterLoses);
    EXPECT_EQ(HEALTH - self().getHealth(), hit.playerLoses);
    // A ward that acted is used up and leaves the list, while the one of kind None stays in it.
    EXPECT_EQ(battle().getGlobalSpells().empty(), hit.ward != BuffType::None);
}

// The strike is worth 15 and the defence takes off 4, so a plain hit costs 11 and a penetrating
// one the full 15. Mitigation by half leaves 3 after the defence and rounding. Partial reflection
// sends back 7, and of the other 8 the defence lets 4 through. Full reflection costs the player 15
// without sparing the monster its 11.
INSTANTIATE_TEST_SUITE_P(, Hits,
                         testing::Values(HitCase{"Plain", BuffType::None, "", 11, 0},
                                         HitCase{"Penetrating", BuffType::None, "Penetrate", 15, 0},
                                         HitCase{"Guarded", BuffType::Mitigation, "", 3, 0},
                                         HitCase{"Reflected", BuffType::ReflectPartial, "", 4, 7},
                                         HitCase{"Mirrored", BuffType::ReflectFull, "", 11, 15}),
                         [](const auto& entry) { return entry.param.name; });

// The board and both hands are dealt from one deck of 52 cards and two jokers: through passes, hands and the new
// boards of later rounds, no face shows twice and none goes missing.
TEST_F(Duel, EveryCardIsDealtOnce) {
    begin();
    // A multiset, because both jokers share one id and because a face dealt twice has to show as a
    // second entry.
    const auto faces = [this] {
        std::multiset<int> ids;
        for (const Card* card : table().getAllCards()) {
            ids.insert(card->getPokerCard().id);
        }
        return ids;
    };
    const std::multiset<int> deck = faces();
    ASSERT_EQ(deck.count(PokerCard::JOKER_ID), 2U);
    // 52 faces and the one id that the jokers share.
    ASSERT_EQ(std::set<int>(deck.begin(), deck.end()).size(), 53U);

    for (int turn = 0; turn < 2 * BattleManager::TURNS_PER_ROUND && !battle().isBattleOver(); ++turn) {
        ASSERT_EQ(faces(), deck) << "round " << battle().getRound() << ", turn " << battle().getTurn();
        // Every third turn tries a hand, so that cards are drawn and cleared in both ways. If no
        // hand can be played, the turn is passed like the others.
        if (turn % 3 == 2 && m_bot->playBestHand()) {
            m_bot->awaitTurn();
        } else {
            pass();
        }
    }
    // The loop also ends when the battle does, so this makes sure that at least one new board was
    // dealt.
    EXPECT_GE(battle().getRound(), 2);
}

TEST_F(Duel, EffectsAreBlockedInOrder) {
    using Outcome = BattleManager::EffectOutcome;
    arm(*ZVApp::playerData(), HIT, "Poison");
    begin();
    // Asks for the outcome of the same flush each time. The id is filled in by the call and not
    // needed here.
    const auto outcome = [&] {
        StatusEffectId id = StatusEffectId::None;
        return battle().checkForStatusEffects(PokerHand::Flush, &self(), &monster(), id);
    };
    EXPECT_EQ(outcome(), Outcome::Attached);
    EXPECT_EQ(outcome(), Outcome::AlreadyCarried);
    // From here on each obstacle is added on top of the earlier ones, which stay in force. A new
    // answer therefore shows that the newest obstacle is asked before them: Cure before Forget,
    // Forget before the shield, and the shield before an effect that is already carried.
    monster().getShieldData()->setTemporarily(ShieldInfo{0, {{StatusEffectId::Poison, {true, "Poison"}}}});
    EXPECT_EQ(outcome(), Outcome::BlockedByShield);
    afflict(self(), "Forget");
    EXPECT_EQ(outcome(), Outcome::BlockedByForget);
    const CustomSpell cure({.behavior = SpellBehavior::Custom}, CustomSpellBehavior::Cure, {}, false);
    battle().addSpellToGlobal(&cure, Source::Player2);
    EXPECT_EQ(outcome(), Outcome::BlockedByCure);
    EXPECT_EQ(self().getStats()->getRecord(BattleStats::Category::EffectsDealt).size(), 2u);
}

TEST_F(Duel, ABonusCardAndAShopShieldThatStopsBurnEarnTheirAchievements) {
    SocialServices::getInstance()->loadAchievementData();
    m_match.shield = "Shield16";
    m_match.bonusCards = 1;
    begin();
    // The hit itself is only 1, so what matters is the burn that comes with it and that the shield
    // has to stop.
    arm(*monster().getCharacterData(), 1, "Burn");
    m_bot->takeBonusCard();
    m_game.wait(1);
    ASSERT_TRUE(pass());
    m_game.wait(1);
    std::set<std::string> earned;
    for (const ServerAPI::Achievement::Item& item : ServerAPI::Achievement().getAll()) {
        if (item.complete)
            earned.insert(item.id);
    }
    // A superset, since the same battle may earn other achievements as well.
    EXPECT_THAT(earned, testing::IsSupersetOf({"BonusCard1", "PreventBurnEffect"}));
    EXPECT_THAT(self().getCharacterData()->getStatusEffects(), testing::IsEmpty());
}

TEST_F(Duel, ParalysisSkipsATurnAndPoisonWaitsForTheRoundToEnd) {
    begin();
    // The strength comes from the effect itself, so the test holds when the content is tuned. The
    // cast to a reference throws if another kind of effect was attached.
    const float poison = dynamic_cast<const PoisonEffect&>(afflict(monster(), "Poison")).getPoison();
    for (int turn = 1; turn <= BattleManager::TURNS_PER_ROUND; ++turn) {
        // A monster's turn normally counts too, so a pass at turn 1 would bring the player back at
        // turn 3. Here the skipped turn is not counted and the player is back at turn 2.
        ASSERT_EQ(std::pair(battle().getRound(), battle().getTurn()), std::pair(1, turn));
        ASSERT_EQ(monster().getHealth(), HEALTH);
        ASSERT_EQ(cardsOnBoard(), CENTER_CARDS);
        // Given anew before each pass, because one skipped turn uses it up.
        afflict(monster(), "Paralysis");
        ASSERT_TRUE(pass());
    }
    EXPECT_EQ(battle().getRound(), 2);
    // The poison is a share of full health, rounded up, and is taken once for the whole round.
    EXPECT_EQ(monster().getHealth(), HEALTH - std::ceil(poison * HEALTH));
    EXPECT_FALSE(monster().getCharacterData()->hasStatusEffects());
}

TEST_F(Duel, QuickKeepsTheTurnWhileTheMonsterBleeds) {
    m_match.spells = {"Quick"};
    begin();
    const float bleed = dynamic_cast<const BleedEffect&>(afflict(monster(), "Bleed")).getBleed();
    ASSERT_TRUE(cast());
    ASSERT_TRUE(strike());
    // Without Quick the monster would have moved in between and the player would be back at turn
    // 3.
    EXPECT_EQ(battle().getTurn(), 2);
    // The two cards just played still lie there, as the player is still to move.
    EXPECT_EQ(cardsOnBoard(), CENTER_CARDS + 2);
    // The hit and one round of bleeding, which is taken although the monster has had no turn of
    // its own.
    EXPECT_EQ(monster().getHealth(), HEALTH - HIT - std::ceil(bleed * HEALTH));
}

TEST_F(Duel, CeaseFireMakesBothSidesPassOnce) {
    m_match.spells = {"Cease Fire"};
    begin();
    // With two jokers in hand the monster would have a line to play, so only the spell can be what
    // makes it pass.
    dealJokers(Source::Player2);
    ASSERT_TRUE(cast());
    // Both passes are counted: the player's leads from turn 1 to 2, the monster's from 2 to 3.
    EXPECT_EQ(battle().getTurn(), 3);
    EXPECT_EQ(cardsOnBoard(), CENTER_CARDS);
}

TEST_F(Duel, AForcedPassLeavesTheOtherSidesCardsOnTheBoard) {
    begin();
    const CustomSpell rest({.behavior = SpellBehavior::Custom}, CustomSpellBehavior::Rest, {}, false);
    battle().addSpellToGlobal(&rest, Source::Player2);
    ASSERT_TRUE(strike());
    // The player's two cards stay, 9 + 2, because the monster was made to pass and did not clear
    // them.
    EXPECT_EQ(cardsOnBoard(), CENTER_CARDS + 2);
    EXPECT_TRUE(monster().getDidPass());
}

TEST_F(Duel, ACastEndsItsPreview) {
    m_match.spells = {"Royal Court"};
    begin();
    const auto& spell =
        dynamic_cast<ReplacementSpell&>(*self().getCharacterData()->getActiveSpellForMode(SpellMode::Free));
    ASSERT_TRUE(cast());
    // If the cast had left the preview in place, removing it now would put the old face back on
    // the cell.
    table().removePreview();
    EXPECT_EQ(table().getCardAt(Source::Board, spell.getSrc()[0])->getPokerCard().id, spell.getDst()[0]);
}

TEST_F(Duel, TheMainLineOfABatchStaysEvenWithoutAPair) {
    // Lays the lines end to end, as the callback expects them. The callback takes lines out of the
    // vector, so its size afterwards tells how many were kept.
    const auto batch = [](std::initializer_list<std::array<int, POKER_HAND_SIZE>> lines) {
        std::vector<Card*> cards;
        for (const auto& line : lines) {
            std::ranges::transform(line, std::back_inserter(cards), [](int id) { return Card::create(PokerCard(id)); });
        }
        const bool combo = BattleManager::batchHandValidationCallback(&cards);
        return std::pair<bool, int>(combo, cards.size() / POKER_HAND_SIZE);
    };
    constexpr std::array nothing = {2, 17, 32, 47, 13};
    // Cards 13 ids apart share their value, so 15 in place of 17 makes a pair with 2.
    constexpr std::array pair = {2, 15, 32, 47, 13};
    begin();
    // The first line is kept as the main one although it has nothing, the second is dropped, and
    // the pair makes it a combo. Without the pair only the main line is left.
    EXPECT_EQ(batch({nothing, nothing, pair}), std::pair(true, 2));
    EXPECT_EQ(batch({nothing, nothing}), std::pair(false, 1));
}

TEST_F(Duel, EachLineThatAMoveClosesScoresUnderItsOwnBanner) {
    using enum CardSuit;
    using enum CardValue;
    begin();
    // Two cards on opposite corners close the diagonal through the centre and the two outer columns, but neither
    // outer row: a pair and two threes of a kind.
    const std::map<int, PokerCard> board = {{5, {Spades, Queen}},  {10, {Any, Joker}},    {15, {Clubs, Seven}},
                                            {20, {Hearts, Seven}}, {4, {Diamonds, Five}}, {9, {Clubs, Five}},
                                            {14, {Spades, Jack}},  {19, {Clubs, Ten}},    {6, {Clubs, Three}},
                                            {12, {Diamonds, Ace}}, {18, {Spades, Six}}};
    // Cells count along rows of five. The three of hearts goes to cell 0 and the five of hearts to
    // cell 24. The diagonal 0, 6, 12, 18, 24 then has two threes, the left column two sevens and a
    // joker, and the right column three fives.
    for (const auto& [cell, face] : board) {
        // The middle nine cells already hold cards, but the outer ones are empty and need a card
        // from the deck before a face can be set.
        if (!table().getCardAt(Source::Board, cell)) {
            table().mapCardTo(Source::Board, cell, table().dealCard());
        }
        table().getCardAt(Source::Board, cell)->set(face);
    }
    table().lockBoardCards();
    table().getCardAt(Source::Player1, 0)->set({Hearts, Three});
    table().getCardAt(Source::Player1, 1)->set({Hearts, Five});

    const std::string combo = ZVApp::stringForKey("battle_combo");
    const std::string pair = ZVApp::stringForKey(PokerHandsLogic::getLocalizedStringKeyForHand(PokerHand::OnePair));
    const std::string three =
        ZVApp::stringForKey(PokerHandsLogic::getLocalizedStringKeyForHand(PokerHand::ThreeOfAKind));
    const std::string number = "-" + std::to_string(HIT);
    std::vector<std::string> banners;
    std::vector<int> health;
    // The texts on screen at the last look. A text is noted when it appears and forgotten when it
    // goes, so the same name can be counted twice.
    std::set<std::string> shown;
    // Each number, and the names of lines on screen beside it at any moment while it shows.
    std::vector<std::set<std::string>> besideNumbers;
    // Leads from the node of a number to its entry in besideNumbers, for as long as that node is
    // on screen.
    std::map<const engine::Node*, std::size_t> numbers;
    drive::Tactics watching;
    watching.watcher = [&] {
        for (const std::string& text : {combo, pair, three}) {
            if (m_game.sees(text) != shown.contains(text)) {
                if (shown.insert(text).second) {
                    banners.push_back(text);
                    // Read at the moment the banner appears, to show later which hits had landed
                    // by then.
                    health.push_back(static_cast<int>(monster().getCharacterData()->getHealth()));
                } else {
                    shown.erase(text);
                }
            }
        }
        std::map<const engine::Node*, std::size_t> stillShown;
        const drive::Sight sight;
        for (const drive::SeenNode& seen : sight.nodes()) {
            if (seen.text != number || !seen.isOnScreen()) {
                continue;
            }
            const auto known = numbers.find(seen.node.get());
            // A node that was there at the last look keeps its entry, and a new one gets the next
            // free index.
            const std::size_t entry = known != numbers.end() ? known->second : besideNumbers.size();
            if (entry == besideNumbers.size()) {
                besideNumbers.emplace_back();
            }
            stillShown[seen.node.get()] = entry;
            // Adds to what was gathered at earlier looks, so a name that stood beside the number
            // for only a moment is still found.
            besideNumbers[entry].insert(shown.begin(), shown.end());
        }
        // Nodes that have gone are dropped here, so a later number that happens to get the same
        // address counts as a new one.
        numbers = std::move(stillShown);
    };
    BattleBot bot(m_game, watching);
    bot.place(Source::Player1, 0, 0);
    bot.place(Source::Player1, 1, 24);
    m_game.until(
        [&] {
            // The bot's moves are over, so the test has to do the looking itself while it waits.
            watching.watcher();
            return battle().getIsActivePlayerNPC();
        },
        "the monster's turn");
    // The combo banner, the diagonal's pair, and then one three of a kind for each column.
    EXPECT_THAT(banners, ElementsAre(combo, pair, three, three));
    // Each banner comes before its own hit.
    EXPECT_THAT(health, ElementsAre(HEALTH, HEALTH, HEALTH - HIT, HEALTH - 2 * HIT));
    EXPECT_EQ(monster().getCharacterData()->getHealth(), HEALTH - 3 * HIT);

    m_game.until(
        [&] {
            watching.watcher();
            // Waiting for the third number to appear and go also covers names that would show
            // beside the last hit.
            return besideNumbers.size() == 3 && numbers.empty();
        },
        "the last hit's number to go");
    // The next line's name waits until the number of a hit is gone, so that no number stands beside another line.
    EXPECT_THAT(besideNumbers, ElementsAre(IsEmpty(), IsEmpty(), IsEmpty()));
}

TEST_F(Duel, ARandomShiftChangesItsDirection) {
    m_match.mechanic = BattleSettings::MechanicsType::Shift;
    m_match.direction = BattleSettings::MechanicsBehavior::Random;
    begin();
    std::set<int> firstCells;
    // A random direction may repeat, so the test allows up to twelve turns and stops at the first
    // change.
    for (int turn = 0; turn < 12 && firstCells.size() < 2; ++turn) {
        firstCells.insert(m_game.find<BattleLayer>()->getBattleSettings().getBoardIndices().front());
        ASSERT_TRUE(pass());
    }
    EXPECT_EQ(firstCells.size(), 2u);
}

// Adds to the duel what the tests of endings share: a quick way to lose, and a reading of the
// events that were reported.
class Endings : public Duel {
protected:
    /// The battle's analytics events, by name, and the data of the last.
    std::vector<std::string> events() {
        // Gives the last events time to reach the file before it is read.
        m_game.wait(2);
        std::vector<std::string> names;
        // The file holds one JSON object on each line. A file that is not there counts as no
        // events.
        std::istringstream lines(sys::Files::read(m_game.dataFolder() + "analytics.jsonl").value_or(""));
        for (std::string line; std::getline(lines, line);) {
            engine::JsonDictionary json;
            json.parse(line);
            const engine::ValueMap& event = json.getEntries();
            if (event.getString("st1") == "Battle_Experience" || FUNNEL.contains(event.getString("name"))) {
                names.push_back(event.getString("name"));
                // Only events that pass the filter get here, so this is the last of the names
                // returned. It is empty until events() has been called.
                m_lastEvent = event;
            }
        }
        return names;
    }

    // With one point of health left, the bleeding after a pass is enough to end the battle,
    // whatever the monster does. A failed ASSERT here leaves only this helper.
    void lose() {
        afflict(self(), "Bleed");
        self().getCharacterData()->setHealth(1);
        ASSERT_FALSE(pass());
    }

    engine::ValueMap m_lastEvent;
};

TEST_F(Endings, AVictoryIsBookedAndReported) {
    m_match.spells = {"Quick"};
    // Loaded from the content so that the report has a weapon to name. Arming comes after it and
    // makes one strike enough to win.
    ZVApp::playerData()->getWeaponData()->importDataFromPath(drive::contentPath("weapons", "Weapon0"));
    arm(*ZVApp::playerData(), HEALTH);
    begin();
    ASSERT_TRUE(cast());
    ASSERT_FALSE(strike());
    // The monster is already beaten, so this only goes through the closing screens and answers how
    // the battle ended.
    EXPECT_EQ(m_bot->fight(), BattleBot::Outcome::Won);

    const PlayerData& profile = *ZVApp::playerData();
    ASSERT_EQ(profile.getAggregateBattleStats()->getBattleSessionData().size(), 1u);
    // An id left behind would mark the battle as still being played.
    EXPECT_EQ(profile.getCurrentBattleId(), "");
    EXPECT_GT(profile.getWildCardGaugeFill(), 0);
    EXPECT_THAT(events(), ElementsAre("Win"));
    EXPECT_EQ(m_lastEvent.getString("st2"), "First_Time_Play");
    // The field is text that holds JSON of its own, so it is compared letter by letter, with empty
    // strings for slots that were not used.
    EXPECT_EQ(
        m_lastEvent.getString("data"),
        R"({"Magic_Used_HC":"", "Magic_Used_Free":"Quick", "Magic_Used_SC":"", "Revive_Used":"No", )"
        R"("Weapon_Equipped":"Weapon0", "Shield_Equipped":"", "Bag_Equipped":"Bag0", "Pct_Health_At_Start":"100"})");
}

TEST_F(Endings, AReviveGivesHalfTheHealthAndTheTurnAndASecondLossEndsIt) {
    // Marks the tutorial's revive as spent, so that this one takes the usual course.
    ZVApp::playerData()->setTutorialReviveUsed(true);
    begin();
    lose();
    // Kept from the moment of the loss, because the revive has to bring the player the turn right
    // after it.
    const int turn = battle().getTurn();
    m_game.tap("m_reviveButton");
    m_game.until([&] { return !battle().isBattleOver(); }, "the revive");
    ASSERT_TRUE(m_bot->awaitTurn());
    EXPECT_EQ(battle().getTurn(), turn + 1);
    EXPECT_EQ(self().getHealth(), HEALTH / 2);

    lose();
    EXPECT_EQ(m_bot->fight(), BattleBot::Outcome::Lost);
    // One Lose_Battle for each of the two losses. The second is then given up, which goes through
    // the forfeit steps before the loss is accepted and booked.
    EXPECT_THAT(events(),
                ElementsAre("Lose_Battle", "Lose_Battle", "Click_Forfeit", "Confirm_Forfeit", "Accept_Loss", "Loss"));
    EXPECT_THAT(m_lastEvent.getString("data"), HasSubstr(R"("Revive_Used":"Yes")"));
    EXPECT_TRUE(ZVApp::layerManager()->isTopLayer(ZVLayerType::WorldMap));
}

TEST_F(Endings, AForfeitWaitsForAnOpenTurnAndCanBeCancelled) {
    begin();
    m_bot->pass();
    // Passes without waiting for an open turn, so the forfeit below comes when turn 3 has begun
    // but cannot be played yet.
    m_game.until([&] { return battle().getTurn() == 3; }, "the player's turn to start");
    // Has to be ignored: the turn still opens, and the events at the end show no click from here.
    battle().forfeit();
    ASSERT_TRUE(m_bot->awaitTurn());

    m_bot->askToForfeit();
    m_game.tap("m_cancelButton");
    // The battle counts as over while the question is on screen, so the cancel has to take that
    // back before a strike is possible.
    m_game.until([&] { return !battle().isBattleOver(); }, "the battle to go on");
    ASSERT_TRUE(strike());

    m_bot->askToForfeit();
    EXPECT_EQ(m_bot->fight(), BattleBot::Outcome::Forfeited);
    EXPECT_THAT(events(),
                ElementsAre("Click_Forfeit", "Cancel_Forfeit", "Click_Forfeit", "Confirm_Forfeit", "Forfeit"));
}

TEST_F(Endings, APassAfterAForfeitDoesNotHoldUpTheEnd) {
    begin();
    m_bot->askToForfeit();
    m_game.tap("m_exitButton");
    // Waits until the defeat is being announced, so that the pass below arrives in the middle of
    // the ending.
    m_game.until([] { return ZVApp::layerManager()->getNotificationTarget() != nullptr; }, "the banner of defeat");
    m_bot->pass();
    EXPECT_EQ(m_bot->fight(), BattleBot::Outcome::Forfeited);
}

TEST_F(Endings, ASkittishMonsterHoldsNoCardsAndLeavesAfterTenTurnsOfThePlayer) {
    m_match.monster = "golden_hare_forest";
    begin();
    // Starts at 1 because the pass that ends the battle answers false and skips the increment:
    // nine passes that go on and a tenth that does not give 10.
    int turns = 1;
    for (; pass(); ++turns) {
        ASSERT_THAT(table().getHand(Source::Player2), testing::Each(nullptr));
    }
    EXPECT_EQ(turns, BattleManager::TURNS_PER_ROUND);
    // The monster's flight counts as a victory for the player.
    EXPECT_EQ(m_bot->fight(), BattleBot::Outcome::Won);
}

TEST_F(Duel, ABossOfAnUnknownRankOpensWithoutAnIntro) {
    // Rewrites the monster's own content with only the rank changed, so that all its other fields
    // stay valid.
    m_match.prepare = [](CharacterData& monster) {
        engine::ValueMap fields = readContentFile(monster.getLoadedFilePath());
        fields["npc"] = 5;
        monster.loadConfiguration(fields);
    };
    // Starts the battle without begin, so the bot is made here, and its first wait shows that the
    // turn opens.
    drive::startBattle(m_game, m_match);
    EXPECT_TRUE(m_bot.emplace(m_game).awaitTurn());
    EXPECT_TRUE(monster().getCharacterData()->getIsBoss());
}

} // namespace

TEST_F(Duel, TheWildCardLeavesTheTableOpenWhenItIsPressedDuringASwap) {
    constexpr int CENTER_CELL = 12;
    constexpr engine::Vec2 lift(0, 78);
    m_match.spells = {"Swap"};
    begin();
    self().getTray()->setWildCardGaugeFill(1);
    ASSERT_TRUE(cast());
    // A dragged card is held at a distance from the touch, so the drop point is shifted by the
    // same amount for the card to land on the cell.
    m_game.drag(table().getCardPositionAt(Source::Player1, 0), table().getBoardPositionAt(CENTER_CELL) - lift);
    // The swap has been taken but its cards are still moving, and the table is open to neither
    // side. This is the moment in which the press has to come.
    ASSERT_FALSE(table().hasEffectsModeEnabled(CardManager::EffectsMode::Swap));
    ASSERT_EQ(table().getCurrentMode(), Source::None);
    battle().wildCardGaugePressed(Source::Player1);
    m_game.wait(8);
    // If the press had taken None for the mode to return to, the table would now stay closed to
    // the player.
    EXPECT_EQ(table().getCurrentMode(), Source::Player1);
}

TEST_F(Duel, TheWildCardSaysWhatItMadeOnceItsSpinEnds) {
    begin();
    self().getTray()->setWildCardGaugeFill(1);
    const std::string word = ZVApp::stringForKey("battleinfo_wild_card_made");
    battle().wildCardGaugePressed(Source::Player1);
    m_game.wait(1);
    // The wild card is still spinning after a second, and its name must not be given away yet.
    EXPECT_FALSE(m_game.sees(word));
    m_game.until(word);
    EXPECT_EQ(table().getCurrentMode(), Source::Player1);
}

TEST_F(Endings, ABattleThatCutsTheWorldMapsArrivalShortTakesTouches) {
    begin();
    // Giving up leads back to the world map, whose arrival is then cut short by the second battle.
    m_bot->askToForfeit();
    m_bot->fight();
    m_game.untilScreenSettles();
    begin();
    // The strike is made by touch, so it fails if the map has left the touches blocked.
    ASSERT_TRUE(strike());
    EXPECT_EQ(monster().getHealth(), HEALTH - HIT);
}

TEST_F(Endings, ABonusCardThatOutlivesAReviveIsNotPaidForTwice) {
    ZVApp::playerData()->setTutorialReviveUsed(true);
    m_match.bonusCards = 2;
    begin();
    // Turns the player's own strike back on them. With one point of health left, the player loses
    // the battle by playing a line.
    const ReinforcementSpell mirror({.behavior = SpellBehavior::Reinforcement}, BuffType::ReflectFull,
                                    BuffTargetType::Damage, "", {}, false);
    battle().addSpellToGlobal(&mirror, Source::Player2);
    self().getCharacterData()->setHealth(1);
    m_bot->takeBonusCard();
    m_game.wait(1);
    dealJokers(Source::Player1);
    // The jokers go to both ends of the middle row, cells 10 to 14, whose three inner cells are
    // already filled. The bonus card stays unplayed in its slot.
    m_bot->drag(Source::Player1, 0, 10);
    m_bot->drag(Source::Player1, 1, 14);
    m_game.tap("m_reviveButton");
    m_game.until([&] { return !battle().isBattleOver(); }, "the revive");
    ASSERT_TRUE(m_bot->awaitTurn());

    // The card that was taken before the loss has to be still there, or the press below would test
    // nothing.
    ASSERT_TRUE(table().getCardAt(Source::Player1, CardManager::BONUS_SLOT));
    battle().bonusCardPressed(Source::Player1);
    // One of the two was paid for the first card. Pressing again while the slot is full must not
    // take the other.
    EXPECT_EQ(ZVApp::playerData()->getBonusCardData()->total(), 1);
}

TEST_F(Endings, AStoryBattleLeadsToItsChapter) {
    arm(*ZVApp::playerData(), HEALTH);
    m_match.battleId = "0000009002";
    begin();
    ASSERT_FALSE(strike());
    m_bot->fight();
    m_game.untilScreenSettles();
    // An ordinary battle would end on the world map instead.
    EXPECT_TRUE(ZVApp::layerManager()->isTopLayer(ZVLayerType::Story));
}

TEST_F(Duel, AMonsterThatCopiesThePlayerLeavesOutTheHealingThatItCannotPlan) {
    m_match.monster = "boss_clone_forest";
    m_match.spells = {"Heal", "Berserk"};
    begin();
    const CharacterData& copy = *monster().getCharacterData();
    // The spells fill the slots in order, so Heal is in the free one and Berserk in the next.
    // Leaving Heal out empties its slot and does not move Berserk up.
    EXPECT_EQ(copy.getActiveSpellForMode(SpellMode::Free), nullptr);
    ASSERT_NE(copy.getActiveSpellForMode(SpellMode::SoftCurrency), nullptr);
    EXPECT_EQ(copy.getActiveSpellForMode(SpellMode::SoftCurrency)->getSpellId(), "Berserk");
    // Shows that the spell was taken from the monster's copy only, and not from data shared with
    // the player.
    EXPECT_NE(self().getCharacterData()->getActiveSpellForMode(SpellMode::Free), nullptr) << "the player keeps Heal";
}
