/*
 * Follows requests and gifts from the popups that send them, through the embedded server, to the
 * inbox where they are accepted. The usual path is to send, let collectMail() bring in what is
 * waiting, accept in the Messages popup and check the player's balance, including when the server
 * is down or the same mail is collected again. Later tests turn to the layout of these popups:
 * scrolling, empty lists, margins and the fade at the edge of the inbox.
 */
#include "account/AccountSystem.h"
#include "desktop/http/HttpClient.h"
#include "drive/Arena.h"
#include "drive/BattleBot.h"
#include "drive/Gallery.h"
#include "drive/TextFit.h"
#include "gameserver/GameServer.h"
#include "liveops/BonusCardData.h"
#include "shell/widgets/ZVSprite.h"
#include "shop/CurrencyTransactionData.h"
#include "social/screens/FriendSelect.h"
#include "social/screens/MessageEntry.h"
#include "system/Clock.h"
#include "tests/social/SocialGame.h"
#include "tests/support/Ancestry.h"

#include <fstream>

using Popup::Type;
using Requests = SocialGame;

namespace {

// Sends to the player's own account as if from outside. ASSERT_TRUE returns from this helper only,
// so a gift that fails is reported but the calling test runs on.
void sendGift(drive::Session& game, const std::string& type, int amount) {
    ASSERT_TRUE(game.host().embeddedServer()->sendGift(ZVApp::currencyTransactionData()->getZvkId(),
                                                       {.type = type, .amount = amount}));
}

TEST_F(Requests, OnlyTheFriendsFoundAreAskedAndTheirEnergyIsCreditedOnce) {
    drive::logInWithFriends(m_game);
    drive::showPopup(m_game, Type::RequestEnergy);
    m_game.tap("Search by name");
    m_game.type(".");
    // A search that finds nobody leaves the send button in place, disabled, for the search may be changed.
    EXPECT_TRUE(m_game.sees("m_sendButton"));
    EXPECT_FALSE(isEnabled("m_sendButton"));
    m_game.erase(1);
    // The blanks around the letter must not count, since three names are found by the "a" alone.
    // They are characters typed all the same, so three have to be erased.
    m_game.type(" a ");
    EXPECT_EQ(allShown<FriendSelect>().size(), 3u);
    m_game.erase(3);
    m_game.type("Wulf");
    m_game.enter();
    m_game.tap("m_sendButton");
    untilNoPopup(m_game);

    drive::collectMail(m_game);
    drive::showPopup(m_game, Type::RequestEnergy);
    // Wulf was asked a moment ago and is left out, which brings the five friends down to four.
    EXPECT_EQ(allShown<FriendSelect>().size(), 4u);
    m_game.back();
    untilNoPopup(m_game);

    // Emptied first, so that the 2 found below can be put down to the accepted message.
    player().consumeEnergyCount(player().getEnergyCount());
    answerPopup(m_game, Type::Messages, "m_acceptButton");
    drive::collectMail(m_game);
    EXPECT_EQ(player().getEnergyCount(), 2);
    EXPECT_EQ(Request().getMessageCount(), 0);
    // Opened again, the inbox holds nothing more to accept.
    answerPopup(m_game, Type::Messages, "m_closeButton");
    drive::collectMail(m_game);
    EXPECT_EQ(player().getEnergyCount(), 2);
}

TEST_F(Requests, WhatIsAcceptedWithTheServerDownIsCreditedOnce) {
    drive::logInWithFriends(m_game);
    Request().askForEnergyAsync({"1"});
    sendGift(m_game, "sent_gift_sc", 500);
    drive::collectMail(m_game);
    player().consumeEnergyCount(player().getEnergyCount());
    const int coins = player().getActualSoftCurrency();

    // The first round accepts with the server out of reach, the second collects again once it is
    // back. The totals are the same after both, so nothing that the server hands out again is
    // credited twice. setOffline() is static, and ending on false leaves the client online.
    for (const bool offline : {true, false}) {
        desktop::HttpClient::setOffline(offline);
        drive::collectMail(m_game);
        answerPopup(m_game, Type::Messages, "m_acceptButton");
        EXPECT_EQ(player().getEnergyCount(), 2);
        EXPECT_EQ(player().getActualSoftCurrency(), coins + 500);
    }
}

TEST_F(Requests, ACardFromAFriendIsPlayedInBattle) {
    drive::logInWithFriends(m_game);
    answerPopup(m_game, Type::RequestBonusCards, "m_sendButton");
    drive::collectMail(m_game);
    ASSERT_EQ(Request::getBonusCardReceivedCount(), 5);
    // The cards received and the total in the player's card data are separate counts, and the
    // second follows later. The battle waits until both stand at five, one card from each friend.
    m_game.until([] { return player().getBonusCardData()->total() == 5; }, "the top bar to count the cards", 60);

    drive::startBattle(m_game, {.monster = "mob_rat_forest"});
    ASSERT_TRUE(drive::BattleBot(m_game).awaitTurn());
    m_game.tap("m_bonusCardButton");
    m_game.wait(1);
    EXPECT_EQ(Request::getBonusCardReceivedCount(), 4);
}

TEST_F(Requests, TheDailyCardsGoToTheCheckedFriendsOnly) {
    drive::logInWithFriends(m_game);
    drive::showPopup(m_game, Type::DailyRequest);
    // The rows start out checked, so this tap clears them all, and with nobody chosen there is
    // nothing to send.
    m_game.tap("m_checkAllButton");
    EXPECT_FALSE(isEnabled("m_sendButton"));
    CheckRow* chosen = allShown<CheckRow>().front();
    // Copied now, because the row goes away with the popup before the id is compared.
    const std::string id = chosen->getFacebookId();
    m_game.tap(chosen->getCheckButton());
    m_game.tap("m_sendButton");
    untilNoPopup(m_game);
    m_game.wait(0.2);

    Request::Ids left = social().getAppFriendFacebookIds();
    Request::removeInvalidIdsForBonusCardSending(&left);
    EXPECT_THAT(left, testing::AllOf(testing::SizeIs(4), testing::Not(testing::Contains(id))));
    // Sending the cards also starts the dialog's own wait, so it must not offer itself again yet.
    EXPECT_FALSE(Request::shouldDialogOpen());
}

TEST_F(Requests, AGiftedCardIsKeptAndAnUncheckedGiftWaits) {
    sendGift(m_game, "sent_gift_bonus_card", 1);
    sendGift(m_game, "sent_gift_sc", 70);
    drive::collectMail(m_game);
    const int coins = player().getActualSoftCurrency();

    drive::showPopup(m_game, Type::Messages);
    // Entries start out checked, so tapping the coin gift takes it out of what will be accepted
    // and leaves the card in.
    for (MessageEntry* row : allShown<MessageEntry>()) {
        if (row->getRequest().type == RequestType::SentGiftSc) {
            m_game.tap(row->getCheckButton());
        }
    }
    m_game.tap("m_acceptButton");
    untilNoPopup(m_game);
    EXPECT_EQ(Request::getBonusCardReceivedCount(), 1);
    // The unchecked gift has paid nothing yet. It stays in the inbox for the second visit, which
    // brings the 70 coins.
    EXPECT_EQ(player().getActualSoftCurrency(), coins);

    m_game.run("offline");
    answerPopup(m_game, Type::Messages, "m_acceptButton");
    drive::collectMail(m_game);
    // The accepted gift does not come back, and an empty inbox offers nothing to accept.
    drive::showPopup(m_game, Type::Messages);
    EXPECT_FALSE(m_game.sees("m_acceptButton"));
    EXPECT_FALSE(m_game.sees("m_checkAllButton"));
    m_game.tap("m_closeButton");
    untilNoPopup(m_game);
    EXPECT_EQ(Request::getBonusCardReceivedCount(), 1);
    EXPECT_EQ(player().getActualSoftCurrency(), coins + 70);
}

TEST_F(Requests, ALongInboxScrollsToItsLastRow) {
    for (int gift = 0; gift < 7; ++gift) {
        sendGift(m_game, "sent_gift_sc", 1);
    }
    drive::collectMail(m_game);
    drive::showPopup(m_game, Type::Messages);
    // Seven rows do not fit in the list. Dragging up by 450 brings the last into view, and its box
    // can only be cleared by a tap that really lands on it.
    m_game.drag({250, 300}, {250, 750});
    m_game.wait(1);
    MessageEntry* last = allShown<MessageEntry>().back();
    m_game.tap(last->getCheckButton());
    EXPECT_FALSE(last->isChecked());
}

TEST_F(Requests, ExpiredItemsAndCorruptCachesLeaveAnEmptyInbox) {
    const int soon = static_cast<int>(sys::Clock::unixSeconds()) + 10;
    // The item has ten seconds left when it is written and has to be gone by the time the mail has
    // been collected.
    Request::writeReceivedItemsCache({{.type = RequestType::SentEnergy, .requestId = "7", .expirationTime = soon}});
    drive::collectMail(m_game);
    EXPECT_EQ(Request().getMessageCount(), 0);

    for (const char* cache : {Request::RECEIVED_ITEMS_CACHE, Request::ENERGY_ASK_CACHE, Request::GATE_KEY_CACHE}) {
        // The text cannot be read as a cache. Each reader has to take such a file as empty and let
        // the popup open as usual.
        std::ofstream(AccountSystem::getWritablePath() + cache) << "not a cache";
    }
    drive::collectMail(m_game);
    drive::showPopup(m_game, Type::Messages);
    EXPECT_TRUE(m_game.sees("m_emptyMessage"));
}

TEST_F(Requests, NothingCanBeSentWhileLoggedOut) {
    drive::showPopup(m_game, Type::RequestEnergy);
    // With nobody to ask, there is no send button or Check all to press.
    for (const char* control : {"m_sendButton", "m_checkAllButton", "m_checkAllText"}) {
        EXPECT_FALSE(m_game.sees(control)) << control;
    }
    // The way out has to remain when the other controls are hidden.
    EXPECT_TRUE(m_game.sees("m_closeButton"));
}

/// Where a node's own box lies on the screen.
engine::Rect screenBox(const engine::Node* node) {
    // Carries two opposite corners into world space, so the scale of the node and its parents is
    // included. With only two corners, the result holds for nodes that are not rotated.
    const engine::Vec2 low = node->convertToWorldSpace({0, 0});
    return {low, engine::Size(node->convertToWorldSpace(engine::Vec2(node->getContentSize())) - low)};
}

TEST_F(Requests, AnEmptyListClosesUpAroundItsMessage) {
    // Room about the message in its well, and between the well or what shows under it and the panel's foot.
    constexpr float ROOM = 48;
    const struct {
        Type popup;
        /// What shows lowest in the popup, under the well.
        const char* lowest;
    } empties[] = {{Type::Messages, "m_well"}, {Type::RequestEnergy, "InviteButton"}};
    for (const auto& empty : empties) {
        drive::showPopup(m_game, empty.popup);
        const engine::Rect well = screenBox(m_game.find("m_well"));
        const engine::Rect message = screenBox(m_game.find("m_emptyMessage"));
        // Both the lower left and the upper right corner of the message must lie in the well,
        // which puts the whole of it inside.
        EXPECT_TRUE(well.containsPoint(message.origin) && well.containsPoint({message.getMaxX(), message.getMaxY()}));
        // With 48 above and 48 below, the well may be at most 96 taller than its message.
        EXPECT_LE(well.size.height, message.size.height + 2 * ROOM) << "the well around the message";
        const engine::Rect lowest = screenBox(m_game.find(empty.lowest));
        // World y grows upwards, so this is the gap between the lowest control and the foot of the
        // panel.
        EXPECT_LE(lowest.getMinY() - screenBox(m_game.find("m_panel")).getMinY(), ROOM)
            << "the band under " << empty.lowest;
        m_game.tap("m_closeButton");
        untilNoPopup(m_game);
    }
}

TEST_F(Requests, EachFriendsWholeNameStandsAListsMarginFromItsPictureAndItsCheckBox) {
    constexpr float MARGIN = 8;
    drive::logInWithFriends(m_game);
    drive::showPopup(m_game, Type::RequestEnergy);
    const std::vector<FriendSelect*> rows = allShown<FriendSelect>();
    ASSERT_FALSE(rows.empty());
    const std::vector<engine::Label*> names = allShown<engine::Label>();
    const std::vector<ZVSprite*> pictures = allShown<ZVSprite>();
    for (FriendSelect* row : rows) {
        // The labels and pictures were gathered from the whole screen, so each is matched to its
        // row by looking for that row among the nodes above it.
        const auto inRow = [row](const engine::Node* node) {
            return isWithin(node, [row](const engine::Node* above) { return above == row; });
        };
        const auto name = std::ranges::find_if(names, inRow);
        const auto picture = std::ranges::find_if(pictures, inRow);
        ASSERT_TRUE(name != names.end() && picture != pictures.end()) << row->getName();
        EXPECT_EQ((*name)->getString(), row->getName()) << "shown whole";
        // Measures the text itself and not the label's box, which may be wider than the letters
        // and would hide or invent a margin.
        const engine::Rect text = (*name)->getNodeToWorldTransform().apply(drive::textBounds(**name));
        EXPECT_GE(text.getMinX() - screenBox((*picture)->getParent()).getMaxX(), MARGIN) << row->getName();
        EXPECT_GE(screenBox(row->getCheckButton()).getMinX() - text.getMaxX(), MARGIN) << row->getName();
    }
}

TEST(Inbox, ItsLastRowInViewFadesOutWhileMoreMessagesLieBelow) {
    const drive::Exhibit inbox = drive::exhibitsMatching("social/inbox").front();
    drive::Session game({.profile = inbox.profile});
    drive::showExhibit(game, inbox);
    EXPECT_TRUE(game.sees("m_edgeFade"));
    const engine::Rect well = screenBox(game.find("m_well"));
    // Drags from near the foot of the well to near its top, 40 inside either edge, which is far
    // enough to reach the last message. The fade has nothing more to hint at then and must go.
    game.drag({well.getMidX(), well.getMinY() + 40}, {well.getMidX(), well.getMaxY() - 40});
    game.wait(2);
    EXPECT_FALSE(game.sees("m_edgeFade")) << "with the last message in view";
}

TEST(CheckRow, ShortensNamesOnACharacterBoundary) {
    // Six letters are kept before the dots. A name shorter than that gets the dots as well, as
    // "Al" does. An accented letter takes more than one byte in UTF-8, so a cut must not leave
    // part of one behind.
    EXPECT_EQ(CheckRow::shortened("Alexandra"), "Alexan...");
    EXPECT_EQ(CheckRow::shortened("Al"), "Al...");
    EXPECT_EQ(CheckRow::shortened("Zoéé"), "Zo...");
}

} // namespace
