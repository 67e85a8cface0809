/*
 * Translates options to and from the integers in the key-value store: a slider is stored as its
 * distance from SLIDER_MAX, a switch as 0 for on and 10 for off.
 */
#include "data/SettingValues.h"

#include "engine/io/KeyValueStore.h"

namespace {

constexpr int SWITCH_ON = 0;
constexpr int SWITCH_OFF = 10;
// Anything below 2 reads as on; 2 and above, including the 10 written here, reads as off.
constexpr int LOWEST_OFF = 2;

} // namespace

int SettingValues::getValue(const char* key) {
    return engine::KeyValueStore::getInstance()->getInt(key);
}

void SettingValues::setValue(int value, const char* key) {
    engine::KeyValueStore::getInstance()->set(key, value);
}

int SettingValues::getSliderVal(const char* key) {
    return SLIDER_MAX - getValue(key);
}

void SettingValues::setSliderVal(int value, const char* key) {
    setValue(SLIDER_MAX - value, key);
}

bool SettingValues::getSwitchVal(const char* key) {
    return getValue(key) < LOWEST_OFF;
}

void SettingValues::setSwitchVal(bool on, const char* key) {
    setValue(on ? SWITCH_ON : SWITCH_OFF, key);
}
