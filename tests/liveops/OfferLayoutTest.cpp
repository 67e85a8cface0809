// The live events' popups close up around what they show.

#include "tests/liveops/LiveGame.h"

#include "engine/Engine.h"

namespace {

using Layout = LiveGame;

// Maps the node's own rectangle into world space, so that nodes with different parents can be
// compared.
engine::Rect boxOf(const engine::Node* node) {
    return node->getNodeToWorldTransform().apply(engine::Rect(engine::Vec2::ZERO, node->getContentSize()));
}

/// How far the offer's buttons stand below its words.
float gapUnderTheWords(drive::Session& game) {
    // World y grows upwards: words ending at 300 above a button whose top is at 260 give 40. A
    // missing node gives -1, which the lower bound of 20 in the test turns into a failure.
    const engine::Node* words = game.find("video_body_label2");
    const engine::Node* button = game.find("m_yesButton");
    if (!words || !button)
        return -1;
    return boxOf(words).getMinY() - boxOf(button).getMaxY();
}

} // namespace

TEST_F(Layout, AVideoOfferWithNoBoxToTickHasItsButtonsCloseUnderItsWords) {
    open(Popup::Type::VideoAds, "GET_COINS");
    const float withBox = gapUnderTheWords(m_game);
    ASSERT_TRUE(m_game.sees("checkbox_label"));
    m_game.tap("m_noButton");
    result();

    open(Popup::Type::VideoAds, "GET_BATTLE_ENERGY");
    ASSERT_FALSE(m_game.sees("checkbox_label"));
    const float without = gapUnderTheWords(m_game);
    EXPECT_GT(without, 20);
    EXPECT_LT(without, 60);
    // The row of the tick box has to be given back, not just left blank.
    EXPECT_LT(without, withBox - 40);
    const engine::Rect panel = boxOf(m_game.find("video_panel"));
    // The shorter panel must stay centred on the screen, with room left below its buttons.
    EXPECT_NEAR(panel.getMidY(), engine::Director::getInstance()->getWinSize().height / 2, 1);
    EXPECT_GT(boxOf(m_game.find("m_yesButton")).getMinY() - panel.getMinY(), 20);
}
