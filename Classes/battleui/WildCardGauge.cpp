/*
 * Shows a gauge value as a fill of growing height and opens the wild-card button when the gauge is
 * full and unlocked. Changes of value go through gaugeChanged, which redraws first and then sets
 * the button, glow, icon and hint. A change of lock touches only the latter. The nodes belong to
 * the side bar's scene, while the glow is made here and taken down by the destructor.
 */
#include "battleui/WildCardGauge.h"

#include "battleui/SidebarUI.h"
#include "shell/effects/ZVActions.h"
#include "shell/effects/ZVParticleNode.h"
#include "shell/util/Utils.h"

#include <cmath>

using namespace engine;

namespace {

// The two fades carry different tags so that the helper can tell a running fade from its opposite.
enum IconActionTag { FADE_OUT_TAG = 100, FADE_IN_TAG = 101 };

constexpr float ICON_FADE_SECONDS = 0.5f;
constexpr Color3B LOCKED_COLOR(100, 100, 100);
constexpr Vec2 GLOW_OFFSET(-1, -1);
constexpr float GLOW_SCALE = 1.1f;
constexpr int Z_GLOW = 3001;

void fade(Node* icon, ZVActions::FadeActionType type) {
    ZVActions::runProportionalFadeVisibilityAction(icon, type, ICON_FADE_SECONDS, 0, OPAQUE, FADE_IN_TAG, FADE_OUT_TAG);
}

} // namespace

WildCardGauge::WildCardGauge(Source owner, SidebarUI* bar)
    : m_owner(owner), m_button(bar->getWildCardButton()), m_hintButton(bar->getWildCardHintButton()),
      m_root(bar->getGaugeRootData().get()), m_fill(bar->getGaugeFillData().get()),
      m_fullIcon(bar->getGaugeFullIconData().get()) {
    // The full rectangle must be read before the fill is cut to zero height, because every later
    // height is a share of it.
    m_fullRect = m_fill->getTextureRect();
    m_shownRect = m_fullRect;
    m_fill->setTextureRect(Rect(m_fullRect.origin, Size(m_fullRect.size.width, 0)));

    bar->gaugeCallback = [this] { buttonPressed(); };
    m_hintButton->setEnabled(true);
    createGlow();
    m_button->finalize();
    m_button->setBackgroundColorForState(Color3B::WHITE, ControlState::Disabled);
    Utils::recursiveSetCascadeOpacity(m_root, true);
    Utils::recursiveSetCascadeColor(m_root, true);
    // The reset comes last, as it already touches the fill, the buttons and the glow.
    reset();
}

WildCardGauge::~WildCardGauge() {
    destroyParticleSystems();
}

void WildCardGauge::createGlow() {
    // The effect may fail to load; the gauge then works without a glow, and each use of it tests
    // for null.
    m_glow = ZVParticleNode::createWithEffect("ZV_WildGaugeGlow_Gold_01", "Gauge Glow");
    if (m_glow) {
        m_glow->setPosition(GLOW_OFFSET + m_button->getContentSize() / 2);
        m_glow->setScale(GLOW_SCALE);
        m_button->addChild(m_glow, Z_GLOW);
        m_glow->setEffectsActive(false);
    }
}

void WildCardGauge::increment(float extraSteps) {
    m_gauge.increment(extraSteps);
    gaugeChanged();
}

void WildCardGauge::incrementBy(float amount) {
    m_gauge.incrementBy(amount);
    gaugeChanged();
}

void WildCardGauge::set(float value) {
    m_gauge.set(value);
    gaugeChanged();
}

void WildCardGauge::gaugeChanged() {
    redrawGauge();
    updateUsability();
}

void WildCardGauge::setLocked(bool locked) {
    if (locked != m_locked) {
        m_locked = locked;
        updateUsability();
    }
}

void WildCardGauge::redrawGauge() {
    Rect target = m_fullRect;
    // The value acts as a share of the height: a fill 80 high at 0.25 is drawn 20 high.
    target.size.height *= m_gauge.current();
    if (target != m_shownRect) {
        // A slower change that is still running would otherwise have the last word.
        m_fill->stopAllActions();
        // The time follows the size of the step, one second for a whole gauge, so going from 0.25
        // to 0.5 takes 0.25 seconds.
        const float seconds = std::abs(m_gauge.current() - m_gauge.prev());
        m_fill->runAction(ZVSpriteTextureRectResizer::create(seconds, m_shownRect, target));
        // This is the target, not the height reached so far, and the next resize starts from it.
        m_shownRect = target;
    }
}

void WildCardGauge::updateUsability() {
    const bool usable = isFull() && !m_locked;
    m_button->setEnabled(usable);
    m_button->setColor(isFull() && m_locked ? LOCKED_COLOR : Color3B::WHITE);
    setGlowActive(usable);
    if (usable) {
        m_hintButton->setEnabled(false);
        fade(m_fullIcon, ZVActions::FadeActionType::FadeIn);
    } else if (!isFull()) {
        m_hintButton->setEnabled(true);
        fade(m_fullIcon, ZVActions::FadeActionType::FadeOut);
    }
}

void WildCardGauge::setGlowActive(bool active) {
    if (m_glow) {
        m_glow->setEffectsActive(active);
    }
}

void WildCardGauge::destroyParticleSystems() {
    if (m_glow) {
        m_glow->removeFromParent();
        // With the handle empty, a second call and any later setGlowActive do nothing.
        m_glow.reset();
    }
}

void WildCardGauge::buttonPressed() {
    if (pressedCallback) {
        pressedCallback(m_owner);
    }
}
