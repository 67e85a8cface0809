#include "menus/SettingSlider.h"

#include "data/SettingValues.h"
#include "engine/input/EventDispatcher.h"
#include "rurered/RUReredManager.h"
#include "shell/ZVApp.h"

#include <algorithm>

using namespace engine;

namespace {

/// One unit of the track is one step of the level.
constexpr int MAX_LEVEL = 300;
constexpr float HALF_TRACK = MAX_LEVEL / 2;
constexpr float BAR_HEIGHT = 31;

} // namespace

bool SettingSlider::init() {
    setEnabled(true);
    return true;
}

void SettingSlider::setupSlider(Type type) {
    m_type = type;
    if (type != Type::None) {
        showLevel(RUReredManager::getInstance()->getMasterVolume(getMaster()) * MAX_LEVEL);
    }
}

void SettingSlider::setEnabled(const bool& enabled) {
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
    return m_thumb && m_thumb->isVisible() && m_thumb->getBoundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

void SettingSlider::touchThumbMove(Touch* touch, Event* /*event*/) {
    showLevel(positionOnTrack(touch) + HALF_TRACK);
}

void SettingSlider::touchThumbEnded(Touch* touch, Event* /*event*/) {
    const int level = static_cast<int>(std::trunc(positionOnTrack(touch)) + HALF_TRACK);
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

const char* SettingSlider::getMaster() const {
    return m_type == Type::Music ? SoundMaster::Music : SoundMaster::Effects;
}
