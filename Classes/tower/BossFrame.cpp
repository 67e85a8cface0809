/*
 * Loads a boss's frame from its scene file and hands the opponent to the shared OpponentFrame
 * code, with a larger defeat label than EnemyFrame uses.
 */
#include "tower/BossFrame.h"

#include "battle/combatant/CharacterData.h"
#include "shell/scenes/GenericCCBLoader.h"

using namespace engine;

namespace {

constexpr float DEFEAT_LABEL_SIZE = 55;

} // namespace

BossFrame* BossFrame::createCCB() {
    return loadScene<BossFrame>("BossFrame.ccbi");
}

void BossFrame::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_bossLabel->setAlignment(TextHAlignment::Center, TextVAlignment::Center);
    // Lets a fade of the frame reach its children too.
    setCascadeOpacityEnabled(true);
}

void BossFrame::setMonsterData(const std::string& name, std::unique_ptr<CharacterData> character) {
    showOpponent(name, std::move(character), DEFEAT_LABEL_SIZE);
}
