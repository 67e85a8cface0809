#include "drive/TextFit.h"
#include "liveops/BonusCardData.h"
#include "liveops/popups/BonusCardPopup.h"
#include "social/Request.h"
#include "social/ZVSocial.h"
#include "tests/liveops/LiveGame.h"

using testing::ElementsAre;

namespace {

class BonusCards : public LiveGame {
protected:
    /// Each card is a sender and the seconds it has left.
    static void receive(const std::vector<std::pair<std::string, int>>& cards) {
        Request::Records records;
        for (const auto& [sender, secondsLeft] : cards)
            records.push_back({.requestId = std::to_string(records.size()),
                               .facebookId = sender,
                               .expirationTime = static_cast<int>(sys::Clock::unixSeconds()) + secondsLeft});
        Request::writeReceivedItemsCache(records);
    }

    void logIn(ZVSocial::LoginOptions options) {
        ZVSocial::getInstance()->loginToFacebook([](bool) {}, options);
        m_game.tap("New profile");
        m_game.wait(2);
    }

    template <class Getter>
    auto ofRows(Getter getter) {
        std::vector<std::decay_t<std::invoke_result_t<Getter, BonusCardEntry*>>> values;
        for (BonusCardEntry* row : m_game.find<BonusCardPopup>()->getRows())
            values.push_back(std::invoke(getter, row));
        return values;
    }
};

TEST_F(BonusCards, AreListedLatestFirstAndSentBackOncePerFriend) {
    logIn(ZVSocial::LoginOptions::LoadFriends);
    const FBBasicUserData sender = ZVSocial::getInstance()->getAppFriends().at(0);
    receive({{"stranger", 30}, {sender.id, 2 * DAY}, {sender.id, DAY + 7390}});
    open(Popup::Type::BonusCard);
    EXPECT_THAT(ofRows(&BonusCardEntry::getName), ElementsAre(sender.name, sender.name, "A friend"));
    EXPECT_FALSE(m_game.sees("m_edgeFade")) << "three rows fit";
    m_game.until("01:02:03:04", 8);

    m_game.tap(ofRows(&BonusCardEntry::getSendButton).front());
    EXPECT_THAT(ofRows(&BonusCardEntry::isSendable), ElementsAre(false, false, true));
    m_game.skip(30);
    m_game.wait(1);
    EXPECT_THAT(ofRows(&BonusCardEntry::getExpired), ElementsAre(false, false, true));
    m_game.back();
    EXPECT_EQ(result(), Popup::NO_CHOICE);

    open(Popup::Type::BonusCard);
    EXPECT_THAT(ofRows(&BonusCardEntry::isSendable), ElementsAre(false, false));
}

TEST_F(BonusCards, ALongListFadesOutBelowAndScrollsToItsLastSender) {
    std::vector<std::pair<std::string, int>> cards;
    for (int sender = 1; sender <= 9; ++sender)
        cards.emplace_back(std::to_string(sender), DAY - sender);
    receive(cards);
    open(Popup::Type::BonusCard);
    EXPECT_TRUE(m_game.sees("m_edgeFade"));
    const engine::Vec2 middle = ZVApp::screenCenter() - engine::Vec2(100, 0);
    for (int drags = 0; drags < 4; ++drags)
        m_game.drag(middle - engine::Vec2(0, 120), middle + engine::Vec2(0, 180));
    m_game.wait(1);
    EXPECT_FALSE(m_game.sees("m_edgeFade")) << "with the last sender in view";
    m_game.tap(ofRows(&BonusCardEntry::getSendButton).back());
    std::vector<bool> sendable(cards.size(), true);
    sendable.back() = false;
    EXPECT_EQ(ofRows(&BonusCardEntry::isSendable), sendable);
    m_game.tap("m_closeButton");
    EXPECT_EQ(result(), Popup::NO_CHOICE);
}

TEST_F(BonusCards, EachRowsSendLabelAndButtonStandMidwayBetweenItsDividers) {
    receive({{"1", 3 * DAY}, {"2", 2 * DAY}, {"3", DAY}});
    open(Popup::Type::BonusCard);
    const auto box = [](const engine::Node* node) {
        return node->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, node->getContentSize()));
    };
    for (BonusCardEntry* row : m_game.find<BonusCardPopup>()->getRows()) {
        const auto labels = row->getChildren();
        const auto label = std::ranges::find_if(labels, [](const engine::Node* child) {
            const auto* text = dynamic_cast<const engine::Label*>(child);
            return text && text->getString() == ZVApp::stringForKey("bonus_card_return");
        });
        ASSERT_NE(label, labels.end());
        const engine::Rect rowBox = box(row);
        // The dividers lie along the rows' top and bottom edges.
        const float above = rowBox.getMaxY() - box(*label).getMaxY();
        const float below = box(row->getSendButton()).getMinY() - rowBox.getMinY();
        EXPECT_GE(std::min(above, below), 10) << row->getName();
        EXPECT_NEAR(above, below, 6) << row->getName();
    }
}

TEST_F(BonusCards, ASendersWordsEndWellShortOfSendOneBack) {
    constexpr float ROOM = 20;
    logIn(ZVSocial::LoginOptions::LoadFriends);
    std::vector<std::pair<std::string, int>> cards;
    for (const FBBasicUserData& sender : ZVSocial::getInstance()->getAppFriends())
        cards.emplace_back(sender.id, DAY);
    receive(cards);
    open(Popup::Type::BonusCard);
    const auto letters = [](const engine::Label* label) {
        return label->getNodeToWorldTransform().apply(drive::textBounds(*label));
    };
    for (BonusCardEntry* row : m_game.find<BonusCardPopup>()->getRows()) {
        std::vector<const engine::Label*> labels;
        for (const engine::Node* child : row->getChildren()) {
            for (const engine::Node* node : child->getChildren())
                if (const auto* label = dynamic_cast<const engine::Label*>(node))
                    labels.push_back(label);
            if (const auto* label = dynamic_cast<const engine::Label*>(child))
                labels.push_back(label);
        }
        const auto saying = [&labels](const std::string& text) {
            return *std::ranges::find_if(
                labels, [&text](const engine::Label* label) { return label->getString().starts_with(text); });
        };
        const engine::Label* sendBack = saying(ZVApp::stringForKey("bonus_card_return"));
        const engine::Label* words = saying(row->getName());
        EXPECT_GE(letters(sendBack).getMinX() - letters(words).getMaxX(), ROOM) << words->getString();
    }
}

TEST_F(BonusCards, LoggingInLeadsToAskingAndNamesTheSenders) {
    receive({{"1", DAY}});
    open(Popup::Type::BonusCard);
    EXPECT_TRUE(m_game.sees("m_freeGemsIcon"));
    m_game.tap("m_loginButton");
    m_game.tap("Cancel");
    m_game.wait(1);
    EXPECT_FALSE(m_game.sees("FACEBOOK LOGIN ERROR"));
    m_game.tap("m_loginButton");
    m_game.tap("New profile");
    m_game.wait(2);
    EXPECT_EQ(screens().currentPopupType(), Popup::Type::FBLoginIncentive);
    m_game.tap("button");
    m_game.wait(2);
    EXPECT_EQ(screens().currentPopupType(), Popup::Type::RequestBonusCards);
    m_game.back();
    m_game.wait(2);
    EXPECT_NE(ofRows(&BonusCardEntry::getName).front(), "A friend");
    EXPECT_FALSE(m_game.sees("m_freeGemsIcon"));

    m_game.tap("m_requestButton");
    m_game.wait(2);
    m_game.tap("m_sendButton");
    EXPECT_EQ(result(), Popup::NO_CHOICE);
}

TEST_F(BonusCards, AFriendListThatOutlastsThePopupIsDropped) {
    logIn(ZVSocial::LoginOptions::LoginOnly);
    ZVSocial::getInstance()->unloadData();
    screens().showPopupNotification(Popup::Type::BonusCard);
    screens().terminatePopupNotification();
    m_game.until([] { return !ZVSocial::getInstance()->getAppFriends().empty(); }, "the friends");
    EXPECT_TRUE(isIdle());
}

TEST_F(BonusCards, TheStoreTakesOnlyNewsAndGivesUpTheOldest) {
    BonusCardData store;
    const auto saved = [&store] {
        Texts texts;
        const engine::Value value = store.exportData();
        for (const engine::Value& card : value.asValueVector())
            texts.push_back(card.asString());
        return texts;
    };
    store.importData(
        engine::ValueVector{"a,u,f,300", "b,u", engine::ValueMap{{"requestId", "c"}, {"expirationTime", 200}}});
    store.addBonusCardData({{.requestId = "c"}});
    EXPECT_THAT(saved(), ElementsAre("a,u,f,300", "b,u,,0", "c,,,200"));
    store.removeOldestBonusCard(1);
    EXPECT_THAT(saved(), ElementsAre("c,,,200", "a,u,f,300"));
    store.addBonusCardData({{.requestId = "c"}, {.requestId = "d"}});
    EXPECT_THAT(saved(), ElementsAre("c,,,0", "d,,,0"));
    store.removeOldestBonusCard(5);
    EXPECT_EQ(store.total(), 0);
}

} // namespace
