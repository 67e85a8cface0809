/*
 * Counts up a floor's score in three rows and a running total, then lets the player confirm. The
 * start method works out the total before and after each row. Then tallyDisplay plays one row at a
 * time, and the total's own action sequence calls it again until no row is left. The shared m_step
 * names the row to play next. The numbers from start must be in place before a tally begins, and
 * the button stays disabled until tallyComplete.
 */
#include "tower/FloorSummary.h"

#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/widgets/ZVLabelBM.h"
#include "tower/Towers.h"

using namespace engine;

namespace {

constexpr int REVEAL_TAG = 22;
constexpr int COUNT_TAG = 23;
constexpr float ROW_DELAY = 0.1f;
constexpr float COUNT_SECONDS = 0.5f;
constexpr float SLIDE_SECONDS = 0.5f;
constexpr const char* POINT_FRAME = "tower_point_icon.png";

// The shared delay keeps a row's reveal, its count and the total's count in step. The tag lets a
// skip stop these sequences without touching a node's other actions.
template <class... Steps>
Action* afterRowDelay(int tag, Steps*... steps) {
    return tagged(Sequence::create(DelayTime::create(ROW_DELAY), steps...), tag);
}

// Stops the count before writing, as an updater still running would overwrite the final number.
void finishCount(Label* label, int value) {
    label->stopAllActionsByTag(COUNT_TAG);
    label->setString(Utils::formatNumber(value));
}

} // namespace

FloorSummary* FloorSummary::createCCB() {
    return loadScene<FloorSummary>("FloorSummary.ccbi");
}

void FloorSummary::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_buttonLabel->setString(ZVApp::stringForKey("btn_okay"));
    m_button->finalize();
    m_button->setEnabled(false);
    m_button->enableExitOnBackButton();
    m_total.caption->setString(ZVApp::stringForKey("score_summary"));
    m_rows[MonsterKills].labels.caption->setString(ZVApp::stringForKey("monster_kill"));
    m_rows[TurnBonus].labels.caption->setString(ZVApp::stringForKey("turn_bonus"));
    m_rows[HandBonus].labels.caption->setString(ZVApp::stringForKey("hand_bonus"));
    // Parks the panel one screen width to the right, where animateIn starts its slide back to
    // zero.
    m_container->setPositionX(ZVApp::screenSize().width);
}

void FloorSummary::setProperties() {
    Towers::showFrameIfLoaded(m_totalScoreIcon, POINT_FRAME);
    for (const Row& row : m_rows) {
        Towers::showFrameIfLoaded(row.icon, POINT_FRAME);
    }
}

void FloorSummary::start(int monsterKills, int turnBonus, int handBonus, const std::string& prefix) {
    setProperties();
    m_header->setString(prefix + ZVApp::stringForKey("tower_summary_header"));

    const std::array scores{monsterKills, turnBonus, handBonus};
    m_finalTotal = 0;
    // Each row starts where the last one ended: scores of 300, 50 and 20 give 0 to 300, 300 to 350
    // and 350 to 370, so the final total is 370.
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        m_rows[i].start = m_finalTotal;
        m_finalTotal += scores[i];
        m_rows[i].end = m_finalTotal;
    }

    // Measures the final total rather than the 0 shown first, so the node need not move while the
    // number grows.
    int width = 0;
    ZVLabelBM::getStringGivenMaxWidth(m_total.score->getFont(), Utils::formatNumber(m_finalTotal), 0, width);
    const float shift = static_cast<float>(width) - m_totalScoreIcon->getBoundingBox().size.width;
    m_scoreAdjustedNode->setPositionX(m_scoreAdjustedNode->getPositionX() - shift);
    m_total.score->setString("0");
}

void FloorSummary::animateIn(CallFunc* then) {
    m_container->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(SLIDE_SECONDS, Vec2::ZERO)), then));
}

void FloorSummary::animateOut(CallFunc* then) {
    m_container->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(SLIDE_SECONDS, 0)), then));
}

void FloorSummary::doTallyDisplay() {
    if (m_step >= SegmentCount) {
        m_step = MonsterKills;
        tallyDisplay();
    }
}

void FloorSummary::tallyDisplay() {
    if (m_step >= SegmentCount) {
        tallyComplete(false);
        return;
    }
    if (m_step == MonsterKills) {
        m_totalScoreNode->setVisible(true);
        m_total.score->setVisible(true);
        m_total.score->setString("0");
    }
    // Advances the step first, so the call at the end of this count plays the next row. A row
    // takes 0.1 + 0.5 seconds, three of them about 1.8.
    const Row& row = m_rows[m_step++];
    row.labels.score->runAction(
        afterRowDelay(COUNT_TAG, ZVLabelUpdater::create(COUNT_SECONDS, 0, row.end - row.start)));
    row.node->runAction(afterRowDelay(REVEAL_TAG, Show::create()));
    m_total.score->runAction(afterRowDelay(COUNT_TAG, ZVAudioInstant::create("se_reward_coins"),
                                           ZVLabelUpdater::create(COUNT_SECONDS, row.start, row.end),
                                           CallFunc::create(this, &FloorSummary::tallyDisplay)));
}

void FloorSummary::tallyComplete(bool skipped) {
    if (skipped) {
        for (const Row& row : m_rows) {
            row.node->stopAllActionsByTag(REVEAL_TAG);
            row.node->setVisible(true);
            finishCount(row.labels.score, row.end - row.start);
        }
        m_totalScoreNode->setVisible(true);
        // Stopping the total's sequence also drops its closing call to tallyDisplay, so no further
        // row starts.
        finishCount(m_total.score, m_finalTotal);
    }
    m_buttonNode->setVisible(true);
    m_button->setEnabled(true);
}

void FloorSummary::buttonPressed(Ref* /*sender*/, ControlEvent /*event*/) {
    // Disabled before the callback runs, so a second tap cannot confirm twice.
    m_button->setEnabled(false);
    if (m_done) {
        Towers::playSound("se_decide");
        m_done();
    }
}
