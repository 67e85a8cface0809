/*
 * Shows one enemy of a floor and reports a tap on it by its tag. Being dead, active and selected
 * are linked: lookChanged makes a dead enemy inactive, and an inactive one ignores touches and
 * cannot be highlighted.
 */
#include "tower/EnemyFrame.h"

#include "battle/combatant/CharacterData.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "tower/Towers.h"

using namespace engine;

namespace {

constexpr float DEFEAT_LABEL_SIZE = 25;

} // namespace

EnemyFrame* EnemyFrame::createCCB() {
    return loadScene<EnemyFrame>("EnemyFrame.ccbi");
}

void EnemyFrame::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_frame->finalize();
    setCascadeOpacityEnabled(true);
}

void EnemyFrame::setMonsterData(int tag, bool dead, const SelectCallback& onSelect, const std::string& name,
                                std::unique_ptr<CharacterData> character) {
    setTag(tag);
    setDead(dead);
    m_onSelect = onSelect;
    showOpponent(name, std::move(character), DEFEAT_LABEL_SIZE);
    m_frame->setIgnoringTouches(dead);
    m_highlight->setVisible(false);
    m_highlight->setOpacity(OPAQUE);
}

void EnemyFrame::setActive(bool active) {
    if (!active) {
        // Must come before m_active is cleared, because setSelected does nothing on an inactive
        // enemy and the highlight would stay on.
        setSelected(false);
    }
    m_active = active;
    m_frame->setIgnoringTouches(!active);
}

void EnemyFrame::setSelected(bool selected) {
    if (m_active) {
        m_highlight->setVisible(selected);
    }
}

void EnemyFrame::kill() {
    // A second kill does nothing, so the base class's kill is not repeated on a dead enemy.
    if (!getDead()) {
        OpponentFrame::kill();
    }
}

void EnemyFrame::lookChanged() {
    setActive(!getDead());
    m_frame->setEnabled(!getDead());
}

void EnemyFrame::buttonPressed(Ref* sender, ControlEvent /*event*/) {
    if (sender == m_frame && m_onSelect) {
        Towers::playSound("se_decide");
        m_onSelect(getTag());
    }
}
