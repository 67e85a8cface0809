/*
 * Puts a CardManager on a bare scene and drives it with made-up touches, so that a test can play
 * the table without a battle around it. SetUp deals a round and gives the player the turn; a test
 * then acts through tap, drag or the table's own calls and lets the animations run with game.wait
 * or settle. The table answers through callbacks that fill codes and hands, and through counted,
 * which raises completions. TearDown checks the table at rest after whatever the test did.
 */
#pragma once

#include "battle/table/Card.h"
#include "battle/table/CardManager.h"
#include "drive/Session.h"
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <set>

/// A card table on a scene of its own, with the centre and both hands dealt and the player to move.
class TableFixture : public testing::Test {
protected:
    using Cards = CardManager::Cards;
    using Vec2 = engine::Vec2;
    static constexpr Source PLAYER = Source::Player1;
    static constexpr Source OPPONENT = Source::Player2;
    static constexpr Source BOARD = Source::Board;

    struct Table : CardManager {
        void layOut() {
            std::array<Vec2, CELL_COUNT> cells;
            for (int cell = 0; cell < CELL_COUNT; ++cell) {
                // Cells run row by row from the top left while y grows upwards: cell 7 is column 2
                // of row 1 and lies at (320, 580).
                cells[cell] = Vec2(146 + 87 * (cell % BOARD_SIDE), 680 - 100 * (cell / BOARD_SIDE));
            }
            configureBoard(cells, Vec2::ZERO);
            for (int slot = 0; slot < SLOT_COUNT; ++slot) {
                const float x = slot == BONUS_SLOT ? 60 : 200 + 100 * slot;
                infoOf(PLAYER).positions[slot] = Vec2(x, 70);
                infoOf(OPPONENT).positions[slot] = Vec2(x, 850);
            }
        }
    };

    void SetUp() override {
        engine::Scene* scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
        table = engine::createObject<Table>();
        scene->addChild(table);
        table->layOut();
        table->configurePlayerAttributes(false, true);
        table->configureCardPlacedCallback([this](int code) { codes.push_back(code); });
        table->configureHandValidationCallback([this](const Cards& hand, bool bonus) {
            hands.emplace_back(hand, bonus);
            // Read at the moment the table asks, so a test can change the verdict between two
            // touches.
            return handsAreValid;
        });
        table->startRound(nullptr);
        table->fillHand(PLAYER, 0, nullptr);
        table->fillHand(OPPONENT, 0, nullptr);
        settle();
        table->setCurrentMode(PLAYER);
    }

    /// Whatever a test did, each card lies in one place, has come to rest there, and is free unless on the board.
    void TearDown() override {
        settle();
        // A multiset keeps duplicates: a card that lies both in the deck and in a cell is found
        // twice, and the comparison below fails for it just as it does for a lost card.
        std::multiset<Card*> found(table->getDeck().begin(), table->getDeck().end());
        for (const Card* card : table->getDeck()) {
            EXPECT_FALSE(card->getLocked() || card->getBonus()) << card->toCString();
        }
        for (Source source : {PLAYER, OPPONENT, BOARD}) {
            // The hands are asked up to CELL_COUNT too, so getCardAt has to answer null for an
            // index that holds no card.
            for (int index = 0; index < CardManager::CELL_COUNT; ++index) {
                if (Card* card = table->getCardAt(source, index)) {
                    found.insert(card);
                    EXPECT_TRUE(source == BOARD || !card->getLocked()) << source << index;
                    EXPECT_LT(card->getPosition().distance(at(source, index)), 0.01f) << source << index;
                    EXPECT_EQ(card->getOpacity(), engine::OPAQUE) << source << index;
                }
            }
        }
        const Cards all = table->getAllCards();
        EXPECT_EQ(all.size(), 54U);
        EXPECT_EQ(found, std::multiset<Card*>(all.begin(), all.end()));
        EXPECT_FALSE(table->isBusy());
    }

    void settle() { game.wait(6); }
    Vec2 at(Source source, int index) const { return table->getCardPositionAt(source, index); }
    Card* card(Source source, int index) const { return table->getCardAt(source, index); }
    engine::CallFunc* counted() {
        return engine::CallFunc::create([this] { ++completions; });
    }

    void tap(Vec2 point, double seconds = 0.1) {
        // The handle holds the touch while game.wait runs frames, during which an autoreleased
        // object could otherwise be freed.
        const engine::Handle<engine::Touch> touch = engine::autoreleased<engine::Touch>(0, point);
        table->onTouchBegan(touch);
        game.wait(seconds);
        table->onTouchEnded(touch);
        game.wait(0.4);
    }

    /// Brings the card at `from` to `to`; it floats above the finger.
    void drag(Vec2 from, Vec2 to) {
        const engine::Handle<engine::Touch> touch = engine::autoreleased<engine::Touch>(0, from);
        table->onTouchBegan(touch);
        game.wait(0.3);
        // The finger stops 78 below the goal, because that is how far the card floats above it:
        // for cell 12 at (320, 480) it goes to (320, 402).
        touch->moveTo(to - Vec2(0, 78));
        table->onTouchMoved(touch);
        game.wait(0.3);
        table->onTouchEnded(touch);
        game.wait(1.2);
    }

    void dealTo(std::initializer_list<int> cells) {
        for (int cell : cells) {
            Card* dealt = table->dealCard();
            // mapCardTo gets no position, and TearDown expects a card to rest on the point of its
            // cell.
            dealt->setPosition(at(BOARD, cell));
            table->mapCardTo(BOARD, cell, dealt);
        }
        table->lockBoardCards();
    }

    Cards cardsIn(const std::vector<int>& cells) const {
        Cards cards;
        for (int cell : cells) {
            // An empty cell gives a null entry, so the result has as many entries as cells, in the
            // order asked for.
            cards.push_back(card(BOARD, cell));
        }
        return cards;
    }

    drive::Session game;
    Table* table = nullptr;
    std::vector<int> codes;
    std::vector<std::pair<Cards, bool>> hands;
    bool handsAreValid = true;
    int completions = 0;
};
