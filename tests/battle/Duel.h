/*
 * Plays battles in the booted game, with a bot making the player's moves. The constructor boots
 * the game and arms the player, and begin() evens out both sides, starts the battle and creates
 * the bot. The helpers that move, deal or look at the table go through that bot, so begin() must
 * come before them.
 */
#pragma once

#include "battle/BattleManager.h"
#include "battle/spells/StatusEffects.h"
#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "data/PlayerData.h"
#include "data/content/BagData.h"
#include "data/content/ShieldData.h"
#include "data/content/WeaponData.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "shell/ZVApp.h"

#include <gtest/gtest.h>

/// A battle in the real game between two sides of 100 health and no shield, in which every hand of the player deals 15
/// and the monster's deal nothing.
class Duel : public testing::Test {
protected:
    static constexpr int HEALTH = 100;
    // Against 100 health the seventh hit is the last: 6 * 15 = 90, 7 * 15 = 105.
    static constexpr int HIT = 15;

    Duel() {
        m_game.boot();
        m_match.monster = "mob_rat_forest";
        arm(*ZVApp::playerData(), HIT);
    }

    // Starts from the weapon's present data and replaces only its hands, so its other fields
    // survive.
    static void arm(CharacterData& character, int damage, const std::string& effect = {}) {
        engine::ValueMap hands;
        for (const PokerHand hand : SCORING_HANDS) {
            engine::ValueMap detail;
            detail["damage"] = damage;
            // No effect must stay an empty text, not become a path into the effects folder.
            detail["effect"] = effect.empty() ? effect : drive::contentPath("effects", effect);
            hands[pokerHandKey(hand)] = detail;
        }
        engine::ValueMap weapon = character.getWeaponData()->getRawMap();
        weapon["pokerHands"] = hands;
        character.getWeaponData()->importData(weapon);
    }

    /// Plays up to the player's first turn.
    void begin() {
        ZVApp::playerData()->getBagData()->setCapacity(HEALTH);
        ZVApp::playerData()->getShieldData()->unload();
        // The monster is evened out through this hook, which receives its data; the player's is at
        // hand already.
        m_match.prepare = [](CharacterData& monster) {
            arm(monster, 0);
            monster.getBagData()->setCapacity(HEALTH);
            monster.getShieldData()->unload();
        };
        drive::startBattle(m_game, m_match);
        // A failure here leaves only begin(), so a test that must stop has to check for it.
        ASSERT_TRUE(m_bot.emplace(m_game).awaitTurn());
    }

    void dealJokers(Source side) {
        for (Card* card : table().getHand(side)) {
            if (card) {
                card->set(PokerCard(PokerCard::JOKER_ID));
            }
        }
    }

    /// Scores one hand, and plays until the turn comes back. False when the battle is over instead.
    bool strike() {
        // Five jokers or fewer fit any line, so a scoring hand does not depend on the deal.
        dealJokers(Source::Player1);
        EXPECT_TRUE(m_bot->playBestHand());
        return m_bot->awaitTurn();
    }

    bool pass() {
        m_bot->pass();
        return m_bot->awaitTurn();
    }

    bool cast() {
        m_bot->cast(SpellMode::Free);
        return m_bot->awaitTurn();
    }

    // The side must not hold the effect yet: a refused one is not appended, and back() would then
    // be another. The reference lasts only while the side keeps the effect.
    static const StatusEffect& afflict(BattlePlayer& side, const std::string& effect) {
        side.getCharacterData()->addStatusEffect(StatusEffect::parse(drive::contentPath("effects", effect)).get());
        return *side.getCharacterData()->getStatusEffects().back();
    }

    int cardsOnBoard() { return CardManager::CELL_COUNT - std::ranges::count(table().getBoardContents(), nullptr); }
    BattleManager& battle() { return m_bot->battle(); }
    CardManager& table() { return m_bot->table(); }
    BattlePlayer& self() { return m_bot->self(); }
    BattlePlayer& monster() { return m_bot->opponent(); }

    // The bot is built on the session, so it is declared after it and destroyed before it.
    drive::Session m_game{{.profile = drive::Profile::Middle}};
    drive::Match m_match;
    std::optional<drive::BattleBot> m_bot;
};
