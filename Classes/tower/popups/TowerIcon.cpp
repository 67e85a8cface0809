#include "tower/popups/TowerIcon.h"

#include "data/PlayerData.h"
#include "engine/Engine.h"
#include "shell/ZVApp.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/widgets/ZVSprite.h"
#include "social/ZVSocial.h"

using namespace engine;

namespace {

constexpr float HITBOX_SHARE = 0.25f;
constexpr float PULSE_SECONDS = 0.75f;
constexpr std::uint8_t PULSE_OPACITY = 155;
constexpr float LEADER_SIZE = 48;

} // namespace

TowerIcon* TowerIcon::createCCB() {
    return loadScene<TowerIcon>("TowerIcon.ccbi");
}

TowerIcon::~TowerIcon() {
    RankManager::getInstance()->unregisterDelegate(this);
}

void TowerIcon::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    m_leaderNode->setVisible(false);
    const Vec2 padding = Vec2(m_base->getContentSize().width, m_base->getContentSize().height) * HITBOX_SHARE;
    m_base->setHitboxPadding(padding, padding);
    m_base->finalize();
    m_base->setSwallowsTouches(false);
    m_base->setBackgroundColorForState(Color3B::WHITE, ControlState::Disabled);
    m_base->setCannotHighlightAfterExit(true);
    m_effect->setVisible(false);
    m_leaderPicture = ZVSprite::create("textures/social_profile_default.png");
    m_leaderPicture->setScale(LEADER_SIZE / m_leaderPicture->getContentSize().width);
    m_friendNode->addChild(m_leaderPicture);
}

void TowerIcon::setupTower(int zoneLimit, const std::string& towerId, const TouchCallback& onTouch, bool forceLocked) {
    m_towerId = towerId;
    m_zoneLimit = zoneLimit;
    m_onTouch = onTouch;
    setName("tower_" + towerId);
    RankManager::getInstance()->registerDelegate(towerId, this);
    showState(forceLocked ? State::Locked : resolveState());
}

void TowerIcon::updateTowerState() {
    if (const State state = resolveState(); state != m_state) {
        showState(state);
    }
}

TowerIcon::State TowerIcon::resolveState() const {
    PlayerData* player = ZVApp::playerData();
    const int maxZone = player->getMaxZone();
    const int firstZone = ZVApp::getMinZoneForEnvironment(m_towerId);
    if (maxZone < firstZone || (maxZone == firstZone && !player->getCurrentGate().empty())) {
        return State::Locked;
    }
    if (maxZone <= m_zoneLimit) {
        return State::Open;
    }
    player->setTowerStatus(m_towerId, 0);
    return State::Unlocked;
}

void TowerIcon::showState(State state) {
    m_state = state;
    const bool locked = state == State::Locked;
    m_base->setBackgroundSpriteFrameForState(
        SpriteFrameCache::getInstance()->getSpriteFrameByName(locked ? "tower_inactive.png" : "tower_active.png"));
    m_base->setEnabled(!locked);
    m_effect->stopAllActions();
    m_effect->setVisible(state == State::Unlocked);
    if (state == State::Unlocked) {
        m_effect->setSpriteFrame("tower_fx_" + m_towerId + ".png");
        m_effect->runAction(RepeatForever::create(
            Sequence::create(FadeTo::create(PULSE_SECONDS, PULSE_OPACITY), FadeIn::create(PULSE_SECONDS))));
    }
}

void TowerIcon::updateLeader() {
    if (m_state == State::Unlocked && ZVSocial::getInstance()->isLoggedIn()) {
        RankManager::getInstance()->getTowerRanks(m_towerId, ServerAPI::Leaderboards::INDEX_CUMULATIVE);
    }
}

void TowerIcon::updateTowerLeader(const std::string& pictureRef) {
    m_leaderNode->setVisible(!pictureRef.empty());
    if (!pictureRef.empty() && pictureRef != m_leaderPicture->getImageUrl()) {
        m_leaderPicture->loadTextureFromURLAsync(pictureRef, Size(LEADER_SIZE, LEADER_SIZE));
    }
}

void TowerIcon::buttonPressed(Ref* /*sender*/, ControlEvent event) {
    if (m_onTouch) {
        m_onTouch(this, event);
    }
}
