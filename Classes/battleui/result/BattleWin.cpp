/*
 * Shows a battle's rewards as a chain of counting labels. `start` cuts the final total into one
 * segment per row and must run before the tally, which reads those segments. `doTallyDisplay`
 * begins the chain; `tallyDisplay` then runs again from the last action on the total label, once
 * per row, until no row is left and `tallyComplete` reveals the accept button. The rows and the
 * total thus share `m_tallyIndex`, which equals SEGMENT_COUNT whenever no row is waiting.
 */
#include "battleui/result/BattleWin.h"

#include "battle/combatant/BattleSettings.h"
#include "battle/combatant/CharacterData.h"
#include "battleui/result/ResultPanels.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVActions.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"
#include "shell/util/ZVPrint.h"
#include "shell/widgets/ZVLabelBM.h"

using namespace engine;

namespace {

constexpr float SLIDE_TIME = 0.5f;
constexpr float COUNT_TIME = 0.5f;

// The count must be stopped before the text is set, or its next step would overwrite the final
// number. On the total label this also drops the callback that would start the next row.
void showFinal(Label* label, int amount) {
    label->stopAllActionsByTag(BattleWin::COUNT_UP_ID);
    label->setString(Utils::formatNumber(amount));
}

} // namespace

BattleWin* BattleWin::createCCB(Node* owner) {
    return loadAnimatedScene<BattleWin>("BattleWin.ccbi", owner);
}

bool BattleWin::init() {
    // Kept as a template: each row runs its own clone, because a running action belongs to a
    // single target.
    m_rowRevealAction = tagged(Sequence::create(DelayTime::create(DELAY_INTERVAL), Show::create()), DELAY_SHOW_ID);
    return true;
}

void BattleWin::onNodeLoaded(Node*, NodeLoader*) {
    m_button->setTitleForState(ZVApp::stringForKey("btn_accept"));
    m_button->setTitleColorForState(Color3B::BLACK);
    m_button->finalize();
    // Stays disabled until `tallyComplete`, so the result can't be accepted while it is still
    // being counted.
    m_button->setEnabled(false);
    m_button->enableExitOnBackButton();
    m_rows[TurnBonus].labels.caption->setString(ZVApp::stringForKey("turn_bonus"));
    m_rows[HandBonus].labels.caption->setString(ZVApp::stringForKey("hand_bonus"));
    // One screen width to the right of the place to which `animateIn` brings it.
    m_container->setPositionX(ZVApp::screenSize().width);
}

void BattleWin::start(CharacterData* opponent, int turnBonus, int handBonus, bool monsterEscaped) {
    // An escaped monster drops nothing. With a drop of 100 and bonuses of 20 and 5, the segments
    // run 0 to 100, 100 to 120 and 120 to 125.
    const int drop = monsterEscaped ? 0 : opponent->getSoftCurrencyReward();
    m_finalTotal = drop + turnBonus + handBonus;
    m_rows[MonsterDrop].segment = {0, drop, COUNT_TIME};
    m_rows[TurnBonus].segment = {drop, drop + turnBonus, COUNT_TIME};
    m_rows[HandBonus].segment = {drop + turnBonus, m_finalTotal, COUNT_TIME};
    makeRoomForTotal();
    m_total.score->setString("0");

    std::string header = monsterEscaped
                             ? ZVPrint::stringWithFormat(ZVApp::stringForKey("battle_win_monster_escaped_fmt").c_str(),
                                                         opponent->getName().c_str())
                             : ZVApp::stringForKey("header_congratulations");
    ZVPrint::upperCase(header);
    m_header->setString(header);
    m_flavorText->setString(opponent->getFlavorText());
    m_flavorText->setVisible(!opponent->getFlavorText().empty());
}

// Measures the final total, not the "0" shown at first, so nothing has to move during the count. A
// text 90 wide beside an icon 60 wide shifts the node 30 to the left. The shift is relative, so
// repeated calls add up.
void BattleWin::makeRoomForTotal() {
    int textWidth = 0;
    ZVLabelBM::getStringGivenMaxWidth(m_total.score->getFont(), Utils::formatNumber(m_finalTotal), 0, textWidth);
    const float excess = static_cast<float>(textWidth) - m_totalScoreIcon->getContentSize().width;
    m_scoreAdjustedNode->setPositionX(m_scoreAdjustedNode->getPositionX() - excess);
}

void BattleWin::setProperties(BattleSettings* settings) {
    const bool tower = settings && settings->getBattleType() == Battle::Type::Tower;
    m_rows[MonsterDrop].labels.caption->setString(tower ? ZVApp::stringForKey("monster_kill")
                                                        : ZVApp::stringForKey("monster_drop"));
    m_total.caption->setString(tower ? ZVApp::stringForKey("score_summary") : ZVApp::stringForKey("coins_received"));
    if (tower) {
        ResultPanels::showTowerPoint(m_totalScoreIcon, m_totalScoreIcon->getContentSize());
        for (const Row& row : m_rows) {
            ResultPanels::showTowerPoint(row.icon, row.icon->getContentSize());
        }
    }
}

void BattleWin::animateIn(CallFunc* done) {
    m_container->runAction(Sequence::create(EaseBackOut::create(MoveTo::create(SLIDE_TIME, Vec2::ZERO)), done));
}

void BattleWin::animateOut(CallFunc* done) {
    m_container->runAction(Sequence::create(EaseBackIn::create(ScaleTo::create(SLIDE_TIME, 0)), done));
}

void BattleWin::doTallyDisplay() {
    // A call made while rows are still waiting is ignored, which keeps a second chain from
    // starting beside the first.
    if (m_tallyIndex >= SEGMENT_COUNT) {
        m_tallyIndex = MonsterDrop;
        tallyDisplay();
    }
}

void BattleWin::tallyDisplay() {
    if (m_tallyIndex >= SEGMENT_COUNT) {
        tallyComplete(false);
        return;
    }
    if (m_tallyIndex == MonsterDrop) {
        m_totalScoreNode->setVisible(true);
        m_total.score->setVisible(true);
        m_total.score->setString("0");
    }
    // The index moves on before the actions start, so the callback at their end finds the next
    // row.
    const Row& row = m_rows[m_tallyIndex++];
    const auto [from, to, duration] = row.segment;
    row.node->runAction(m_rowRevealAction->clone());
    // The row counts its own share from zero while the total moves on from where it stood: a
    // second row of 20 shows 0 to 20 as the total goes from 100 to 120.
    row.labels.score->runAction(
        tagged(Sequence::create(DelayTime::create(DELAY_INTERVAL), ZVLabelUpdater::create(duration, 0, to - from)),
               COUNT_UP_ID));
    m_total.score->runAction(tagged(
        Sequence::create(DelayTime::create(DELAY_INTERVAL), ZVAudioInstant::create("se_reward_coins"),
                         ZVLabelUpdater::create(duration, from, to), CallFunc::create(this, &BattleWin::tallyDisplay)),
        COUNT_UP_ID));
}

void BattleWin::tallyComplete(bool skip) {
    if (skip) {
        for (const Row& row : m_rows) {
            row.node->stopAllActionsByTag(DELAY_SHOW_ID);
            row.node->setVisible(true);
            showFinal(row.labels.score, row.segment.to - row.segment.from);
        }
        m_totalScoreNode->setVisible(true);
        showFinal(m_total.score, m_finalTotal);
    }
    m_buttonNode->setVisible(true);
    m_button->setEnabled(true);
}

void BattleWin::buttonPressed(Ref*, ControlEvent) {
    // Calls a copy, so the function survives even if the call replaces `m_callback`.
    if (const auto callback = m_callback) {
        ResultPanels::playDecide();
        callback();
    }
}
