/*
 * Turns drags and mouse wheel turns on a thumb into a volume level from 0 to 300, and a level back
 * into the thumb's place and the bar's width. touchThumbBegan decides whether a touch is taken,
 * each move only redraws, and the end of the touch hands the level to the sound manager as a
 * fraction and to the settings as a whole number. setupSlider has to give the slider a type first,
 * or letting go changes nothing but the look.
 */
#include "menus/SettingSlider.h"

#include "data/SettingValues.h"
#include "engine/input/EventDispatcher.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

/// One unit of the track is one step of the level.
constexpr int MAX_LEVEL = 300;
// The thumb's x runs from -150 to 150, and the level is x + 150.
constexpr float HALF_TRACK = MAX_LEVEL / 2;
constexpr float BAR_HEIGHT = 31;
/// A notch of the mouse wheel moves the level by a tenth; the wheel's touch drags this far per notch.
constexpr float WHEEL_STEP = MAX_LEVEL / 10;
constexpr float WHEEL_DRAG_PER_NOTCH = 60;

} // namespace

bool SettingSlider::init() {
    setEnabled(true);
    return true;
}

void SettingSlider::setupSlider(Type type) {
    m_type = type;
    if (type != Type::None) {
        // The stored volume is a fraction: 0.5 gives level 150, which puts the thumb at x 0.
        showLevel(RUReredManager::getInstance()->getMasterVolume(getMaster()) * MAX_LEVEL);
    }
}

void SettingSlider::setEnabled(const bool& enabled) {
    // The listener itself is the enabled state, so asking twice for the same state neither adds a
    // second listener nor removes a missing one.
    if (enabled && !m_listener) {
        m_listener = TouchListener::create();
        m_listener->setSwallowTouches(true);
        m_listener->onTouchBegan = std::bind_front(&SettingSlider::touchThumbBegan, this);
        m_listener->onTouchMoved = std::bind_front(&SettingSlider::touchThumbMove, this);
        m_listener->onTouchEnded = std::bind_front(&SettingSlider::touchThumbEnded, this);
        m_listener->onTouchCancelled = std::bind_front(&SettingSlider::touchThumbCancelled, this);
        getEventDispatcher()->addListener(m_listener, this);
    } else if (!enabled && m_listener) {
        getEventDispatcher()->removeListener(m_listener);
        m_listener.reset();
    }
}

bool SettingSlider::touchThumbBegan(Touch* touch, Event* /*event*/) {
    if (!m_thumb || !m_thumb->isVisible()) {
        return false;
    }
    const Rect thumb = m_thumb->getBoundingBox();
    const Vec2 point = convertTouchToNodeSpace(touch);
    if (touch->isFromWheel()) {
        // The wheel turns anywhere over the track, at the thumb's height.
        const Rect track(-HALF_TRACK - thumb.size.width / 2, thumb.getMinY(), MAX_LEVEL + thumb.size.width,
                         thumb.size.height);
        // Kept from the start of the turn because the thumb moves during it; counting from its
        // current place would add earlier notches again.
        m_wheelStartLevel = m_thumb->getPositionX() + HALF_TRACK;
        return track.containsPoint(point);
    }
    return thumb.containsPoint(point);
}

void SettingSlider::touchThumbMove(Touch* touch, Event* /*event*/) {
    showLevel(touch->isFromWheel() ? wheelLevel(touch) : positionOnTrack(touch) + HALF_TRACK);
}

float SettingSlider::wheelLevel(const Touch* touch) const {
    // The wheel's touch drags down for a turn away from the player, which raises the level.
    const float notches = (touch->getStartLocation().y - touch->getLocation().y) / WHEEL_DRAG_PER_NOTCH;
    return std::clamp(std::round(m_wheelStartLevel + notches * WHEEL_STEP), 0.f, static_cast<float>(MAX_LEVEL));
}

void SettingSlider::touchThumbEnded(Touch* touch, Event* /*event*/) {
    // The fraction is cut off before the half track is added, so it falls towards the centre: 37.8
    // gives 187 and -37.8 gives 113.
    const int level = touch->isFromWheel() ? static_cast<int>(wheelLevel(touch))
                                           : static_cast<int>(std::trunc(positionOnTrack(touch)) + HALF_TRACK);
    showLevel(level);
    if (m_type == Type::None) {
        return;
    }
    RUReredManager* sound = RUReredManager::getInstance();
    sound->setMasterVolume(getMaster(), static_cast<float>(level) / MAX_LEVEL);
    if (m_type == Type::Music) {
        ZVApp::getSettingValues()->setBGMval(level);
    } else {
        ZVApp::getSettingValues()->setSFXval(level);
        // Played after the new volume is set, so the player hears the level just chosen.
        sound->play("se_decide");
    }
}

float SettingSlider::positionOnTrack(const Touch* touch) const {
    return std::clamp(convertTouchToNodeSpace(touch).x, -HALF_TRACK, HALF_TRACK);
}

void SettingSlider::showLevel(float level) {
    m_thumb->setPositionX(level - HALF_TRACK);
    m_bar->setTextureRect(Rect(0, 0, level, BAR_HEIGHT));
}

// Type None would fall to Effects here, so both callers rule it out first.
const char* SettingSlider::getMaster() const {
    return m_type == Type::Music ? SoundMaster::Music : SoundMaster::Effects;
}
