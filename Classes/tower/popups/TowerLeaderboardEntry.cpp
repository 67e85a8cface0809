#include "tower/popups/TowerLeaderboardEntry.h"

#include "shell/scenes/GenericCCBLoader.h"

using namespace engine;

namespace {

// The palette's dark red, which reads on the light rows.
constexpr Color3B OWN_ROW_COLOR(0x8e, 0x1a, 0x22);

} // namespace

TowerLeaderboardEntry* TowerLeaderboardEntry::createCCB() {
    return loadScene<TowerLeaderboardEntry>("TowerLeaderboardEntry.ccbi");
}

void TowerLeaderboardEntry::setup(const std::string& name, int rank, int score, bool showBar, bool own) {
    m_playerLabel->setString(name);
    m_rankLabel->setString(rank == 0 ? "-" : std::to_string(rank));
    m_scoreLabel->setString(std::to_string(score));
    for (Label* label : {m_playerLabel.get(), m_rankLabel.get(), m_scoreLabel.get()}) {
        label->setLetterColor(own ? OWN_ROW_COLOR : Color3B::BLACK);
    }
    m_baseBar->setVisible(showBar);
}
