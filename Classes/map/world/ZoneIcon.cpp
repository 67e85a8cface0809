/*
 * Dresses a zone's map button from the player's saved progress and runs its two looping effects,
 * the chest's shake and the throb. createCCB() loads the scene, onNodeLoaded() prepares the
 * button, and setupIcon() must run before the chest loop is asked for, since it stores the zone id
 * and makes the chest. Other setters can then put the icon back to an earlier look, from which the
 * one-shot animations start. A loop asked of a disabled button waits in a pending flag that
 * setEnabled() spends. Running loops are found by their action tags, so asking twice doesn't stack
 * them.
 */
#include "map/world/ZoneIcon.h"

#include "data/PlayerData.h"
#include "data/PlayerSpellInventory.h"
#include "data/RewardRecordData.h"
#include "engine/Engine.h"
#include "map/session/IdUtils.h"
#include "map/session/UniqueIdCache.h"
#include "shell/ZVApp.h"
#include "shell/effects/ZVShaders.h"
#include "shell/scenes/GenericCCBLoader.h"
#include "shell/util/Utils.h"

#include <utility>

using namespace engine;

namespace {

constexpr std::size_t LONG_LABEL_LENGTH = 3;
constexpr float LONG_LABEL_SCALE = 0.8f;
constexpr int GLOW_Z = 1;
constexpr int TITLE_Z = 2;

constexpr const char* CHEST_FRAME = "icon_treasure_anim0.png";
constexpr int CHEST_FRAME_COUNT = 9;
constexpr float CHEST_SHAKE_TIME = 0.3f;
constexpr float CHEST_REST_TIME = 1;
constexpr int CHEST_TAG = 16;

constexpr int THROB_TAG = 8;
constexpr int SETTLE_TAG = 9;
constexpr float THROB_SCALE = 1.1f;
constexpr float THROB_REST_TIME = 0.5f;
constexpr float THROB_SWELL_TIME = 0.4f;
constexpr float THROB_HOLD_TIME = 0.1f;
constexpr float GLOW_TINT_TIME = 0.2f;
constexpr std::uint8_t GLOW_OPACITY = 127;
constexpr float SETTLE_TIME = 0.5f;

Action* throb(FiniteTimeAction* swell, FiniteTimeAction* ebb) {
    auto* beat = Sequence::create(DelayTime::create(THROB_REST_TIME), swell, DelayTime::create(THROB_HOLD_TIME), ebb,
                                  DelayTime::create(THROB_REST_TIME));
    return tagged(RepeatForever::create(beat), THROB_TAG);
}

} // namespace

ZoneIcon* ZoneIcon::createCCB() {
    return loadScene<ZoneIcon, ZoneIconStar>("ZoneIcon.ccbi");
}

void ZoneIcon::onNodeLoaded(Node* /*node*/, NodeLoader* /*loader*/) {
    const Vec2 padding = m_zoneButton->getContentSize() / 4;
    m_zoneButton->setHitboxPadding(padding, padding);
    m_zoneButton->finalize(static_cast<int>(ControlState::Highlighted));
    m_zoneButton->setBackgroundColorForState(Color3B::WHITE, ControlState::Disabled);
    m_zoneButton->setCannotHighlightAfterExit(true);
    // Lets a touch on the icon also reach what lies beneath it.
    m_zoneButton->setSwallowsTouches(false);
    Utils::recursiveSetCascadeOpacity(this, true);
}

void ZoneIcon::setupIcon(int zoneId, int sectionId, const std::string& label, const TouchCallback& callback) {
    const PlayerData* player = ZVApp::playerData();
    const bool accessible = player->getZoneAccessible(zoneId);
    // Has to be set before hidesReward(), which looks up the reward by this member.
    m_zoneId = zoneId;
    m_sectionId = sectionId;
    m_touchCallback = callback;
    setName("zone" + std::to_string(zoneId));

    if (hidesReward()) {
        showChest(accessible);
    }
    // Full completion is needed for the cleared background; plain completion only counts towards
    // the reward in hidesReward().
    if (player->getRewardRecordData()->hasZoneId(player->getIdCache()->addZoneId(zoneId),
                                                 RewardRecordData::ZoneType::FullCompletion)) {
        setBackground(CLEARED_FRAME);
    }

    m_zoneButton->setTitleBMFontForState("textures/font_zerudar_60_stroke.fnt");
    // The font and text are set before the title node is fetched, so that the styling, order and
    // scale go to the label that carries them.
    m_zoneButton->setTitleForState(label);
    styleTitle(accessible);
    Node* title = m_zoneButton->getTitleLabelForState();
    title->setLocalZOrder(TITLE_Z);
    // Labels of one or two characters keep their full size, and "100" is drawn at 0.8.
    title->setScale(label.size() < LONG_LABEL_LENGTH ? 1 : LONG_LABEL_SCALE);

    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        m_stars[i]->setVisible(accessible);
        // The star's id is the zone id followed directly by its index: star 1 of zone 12 is
        // "z121".
        m_stars[i]->toggleFilled(
            player->isStarIdComplete(Utils::stringWithFormat("z%d%d", zoneId, static_cast<int>(i))));
    }
    // Repeated after onNodeLoaded(), because the chest and its batch may have been added since
    // then and must fade with the icon.
    Utils::recursiveSetCascadeOpacity(this, true);
}

// True while at least one of three rewards is outstanding: a golden entry whose NPC id isn't
// recorded, an unlock whose zone isn't completed, or a spell that is still locked. A zone without
// a cache entry has none.
bool ZoneIcon::hidesReward() const {
    const PlayerData* player = ZVApp::playerData();
    UniqueIdCache::Data entry;
    if (!player->getIdCache()->getZoneId(m_zoneId, entry)) {
        return false;
    }
    const RewardRecordData* record = player->getRewardRecordData();
    const bool completed =
        record->hasZoneId(IdUtils::zoneIdFromComponents(0, m_zoneId), RewardRecordData::ZoneType::Completion);
    return (!entry.golden().empty() && !record->hasNPCId(entry.golden())) || (entry.unlocks() && !completed) ||
           (!entry.magic().empty() && !player->getSpellInventory()->getUnlockedStatusForSpell(entry.magic()));
}

void ZoneIcon::showChest(bool accessible) {
    const char* frame = accessible ? CHEST_FRAME : "icon_treasure_locked.png";
    // A second setup of the same icon only changes the frame of the chest it has. If the frame
    // can't be found, m_chest stays null and setChestAnimationLoopEnabled() does nothing.
    if (m_chest) {
        m_chest->setSpriteFrame(frame);
    } else if ((m_chest = Sprite::createWithSpriteFrameName(frame))) {
        // A sprite batch draws from a single texture, so the frames of the shake must be on the
        // same sheet as the chest's first frame.
        SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(m_chest->getTexture(), CHEST_FRAME_COUNT);
        batch->addChild(m_chest);
        m_chestNode->addChild(batch);
    }
    if (accessible) {
        // Only builds the animation and keeps it in m_chestAnimation;
        // setChestAnimationLoopEnabled() runs it.
        getChestAnimation();
    }
}

void ZoneIcon::setBackground(const char* frame) {
    m_zoneButton->setBackgroundSpriteFrameForState(SpriteFrameCache::getInstance()->getSpriteFrameByName(frame));
}

void ZoneIcon::styleTitle(bool accessible) {
    auto* title = dynamic_cast<Label*>(m_zoneButton->getTitleLabelForState());
    if (!title) {
        return;
    }
    if (accessible) {
        title->setGLProgram(ZVShaders::getGLProgram(ZVShaders::Type::INVERTED_BATCH));
    }
    title->setBlendFunc(accessible ? BlendFunc::ALPHA_NON_PREMULTIPLIED : BlendFunc::ALPHA_PREMULTIPLIED);
}

void ZoneIcon::buttonPressed(Ref* /*sender*/, ControlEvent event) {
    if (m_touchCallback) {
        m_touchCallback(this, event);
    }
}

void ZoneIcon::setEnabled(bool enabled) {
    // The button is enabled before the pending requests are replayed. In the other order the
    // setters would still find it disabled and put the requests back.
    m_zoneButton->setEnabled(enabled);
    if (enabled && std::exchange(m_throbPending, false)) {
        setThrobEnabled(true);
    }
    if (enabled && std::exchange(m_chestLoopPending, false)) {
        setChestAnimationLoopEnabled(true);
    }
}

void ZoneIcon::setStarIcons(const std::vector<int>& states) {
    // Stops at the shorter of the two lists, so stars without a state keep their look. A star just
    // earned is shown empty: states 2, 1, 5 fill the first star, empty the second and leave the
    // third alone.
    for (std::size_t i = 0; i < std::min(states.size(), m_stars.size()); ++i) {
        if (states[i] >= NOT_EARNED && states[i] <= EARNED_BEFORE) {
            m_stars[i]->toggleFilled(states[i] == EARNED_BEFORE);
        }
    }
}

void ZoneIcon::setZoneIconBGNormal() {
    setBackground(NORMAL_FRAME);
}

// Disables the button and hides the stars, the look from which playNewZoneAnim() and its callbacks
// bring both back.
void ZoneIcon::setZoneIconLocked() {
    m_zoneButton->setEnabled(false);
    for (ZoneIconStar* star : m_stars) {
        star->setVisible(false);
    }
    styleTitle(true);
}

Action* ZoneIcon::getChestAnimation() {
    if (!m_chestAnimation) {
        Animation* shake = Animation::create();
        for (int i = 0; i < CHEST_FRAME_COUNT; ++i) {
            shake->addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(
                Utils::stringWithFormat("icon_treasure_anim%d.png", i)));
        }
        // Nine frames share 0.3 seconds, about 0.033 each. With a second of rest on either side, a
        // round takes 2.3 seconds.
        shake->setDelayPerUnit(CHEST_SHAKE_TIME / CHEST_FRAME_COUNT);
        shake->setRestoreOriginalFrame(true);
        auto* round = Sequence::create(DelayTime::create(CHEST_REST_TIME), Animate::create(shake),
                                       DelayTime::create(CHEST_REST_TIME));
        m_chestAnimation = tagged(RepeatForever::create(round), CHEST_TAG);
    }
    return m_chestAnimation;
}

void ZoneIcon::setChestAnimationLoopEnabled(bool enabled) {
    // Without a chest or access to the zone the request is dropped, not kept for later.
    if (!m_chest || !ZVApp::playerData()->getZoneAccessible(m_zoneId)) {
        return;
    }
    const bool running = m_chest->getActionByTag(CHEST_TAG) != nullptr;
    if (enabled && !m_zoneButton->isEnabled()) {
        m_chestLoopPending = true;
    } else if (enabled && !running) {
        m_chest->runAction(getChestAnimation());
    } else if (!enabled && running) {
        m_chest->stopActionByTag(CHEST_TAG);
        // The loop may be stopped in the middle of a shake, so the resting frame is put back by
        // hand.
        m_chest->setSpriteFrame(CHEST_FRAME);
    }
}

void ZoneIcon::setThrobEnabled(bool enabled) {
    if (!enabled) {
        stopThrob();
    } else if (m_zoneButton->isEnabled()) {
        startThrob();
    } else {
        m_throbPending = true;
    }
}

void ZoneIcon::startThrob() {
    // The settling action also drives the scale, so it has to stop first, or the two would pull
    // against each other.
    m_animatableNode->stopActionByTag(SETTLE_TAG);
    if (!m_animatableNode->getActionByTag(THROB_TAG)) {
        m_animatableNode->runAction(
            throb(ScaleTo::create(THROB_SWELL_TIME, THROB_SCALE), ScaleTo::create(THROB_SWELL_TIME, 1)));
    }

    // The glow is made at the first throb and then kept, since stopThrob() only hides it. It is
    // the normal frame again, drawn additively, so it brightens the button beneath.
    if (!m_glow) {
        m_glow = Sprite::create();
        m_glow->setSpriteFrame(NORMAL_FRAME);
        m_glow->setPosition(m_zoneButton->getContentSize() / 2);
        m_glow->setBlendFunc(BlendFunc::ADDITIVE);
        m_zoneButton->addChild(m_glow, GLOW_Z);
    }
    m_glow->stopActionByTag(SETTLE_TAG);
    if (!m_glow->getActionByTag(THROB_TAG)) {
        // The end of stopThrob() leaves the glow hidden, so it is shown again, at opacity 0 to let
        // the first swell fade it in.
        m_glow->setVisible(true);
        m_glow->setOpacity(0);
        // Waits 0.4 - 0.2 = 0.2 seconds, so that the yellow tint is complete just as the swell
        // reaches its peak.
        auto* warm = Sequence::create(DelayTime::create(THROB_SWELL_TIME - GLOW_TINT_TIME),
                                      TintTo::create(GLOW_TINT_TIME, Color3B::YELLOW));
        m_glow->runAction(
            throb(Spawn::create(FadeTo::create(THROB_SWELL_TIME, GLOW_OPACITY), warm),
                  Spawn::create(FadeOut::create(THROB_SWELL_TIME), TintTo::create(GLOW_TINT_TIME, Color3B::WHITE))));
    }
}

void ZoneIcon::stopThrob() {
    m_animatableNode->stopActionByTag(THROB_TAG);
    // An icon that is already settling is left to finish; restarting would stretch the return with
    // each call. Otherwise all actions of this node end, not just the throb, and it goes back to
    // white and scale 1 from wherever it was.
    if (!m_animatableNode->getActionByTag(SETTLE_TAG)) {
        m_animatableNode->stopAllActions();
        m_animatableNode->runAction(tagged(
            Spawn::create(TintTo::create(SETTLE_TIME, Color3B::WHITE), ScaleTo::create(SETTLE_TIME, 1)), SETTLE_TAG));
    }
    if (!m_glow) {
        return;
    }
    m_glow->stopActionByTag(THROB_TAG);
    if (!m_glow->getActionByTag(SETTLE_TAG)) {
        // Fades from the glow's present opacity, then hides it so that it isn't drawn while idle.
        m_glow->runAction(tagged(Sequence::create(FadeOut::create(SETTLE_TIME), Hide::create()), SETTLE_TAG));
    }
}
