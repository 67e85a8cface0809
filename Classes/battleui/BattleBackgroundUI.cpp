/*
 * Runs the board's panel: it opens and closes it with a fade and a change of scale, and turns the
 * markers in its scene into world positions for the cells. init sets up the named rows and markers
 * that loadPositions later reads. The measuring must not happen while doOpen has the scale at
 * zero, where all markers would fall on one point.
 */
#include "battleui/BattleBackgroundUI.h"

#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/ZVPrint.h"

using namespace engine;

namespace {

constexpr float TRANSITION_SECONDS = 0.5f;

} // namespace

BattleBackgroundUI* BattleBackgroundUI::createCCB() {
    auto* panel = loadScene<BattleBackgroundUI>("BattleBackgroundUI.ccbi");
    if (panel) {
        panel->setScale(ZVApp::designScalar());
    }
    return panel;
}

bool BattleBackgroundUI::init() {
    for (int row = 0; row < CardManager::BOARD_SIDE; ++row) {
        m_rows.emplace_back(this, ZVPrint::stringWithFormat("m_row%d", row));
        for (int column = 0; column < CardManager::BOARD_SIDE; ++column) {
            // Markers are added row by row, so the cell index is row times BOARD_SIDE plus column,
            // and loadPositions keeps that order.
            m_markers.emplace_back(this, ZVPrint::stringWithFormat("m_cardPos%d%d", row, column));
        }
    }
    setCascadeOpacityEnabled(true);
    return Node::init();
}

void BattleBackgroundUI::loadPositions() {
    for (std::size_t cell = 0; cell < m_markers.size(); ++cell) {
        m_cardPositions[cell] = m_markers[cell]->convertToWorldSpaceAR(Vec2::ZERO);
    }
    for (Node* row : m_rows) {
        row->removeFromParent();
    }
    // With both lists empty, a second call changes nothing and the first measurements stay.
    m_rows.clear();
    m_markers.clear();
}

void BattleBackgroundUI::doOpen(float delay, std::function<void()> completion) {
    setOpacity(0);
    setScale(0);
    // The ease overshoots and settles on the design scale, the same that createCCB sets, not on 1.
    FiniteTimeAction* grow = EaseBackOut::create(ScaleTo::create(TRANSITION_SECONDS, ZVApp::designScalar()));
    runAction(Sequence::create(DelayTime::create(delay), Spawn::create(FadeIn::create(TRANSITION_SECONDS), grow),
                               CallFunc::create(std::move(completion))));
}

void BattleBackgroundUI::doClose(float delay, std::function<void()> completion) {
    FiniteTimeAction* shrink = EaseBackIn::create(ScaleTo::create(TRANSITION_SECONDS, 0));
    runAction(Sequence::create(DelayTime::create(delay), Spawn::create(FadeOut::create(TRANSITION_SECONDS), shrink),
                               CallFunc::create(std::move(completion))));
}
