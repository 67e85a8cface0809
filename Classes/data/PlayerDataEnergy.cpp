/*
 * Runs the energy refill timer and keeps the record of bought infinite energy. checkEnergy drives
 * the timer: it adds the points that have fallen due, then stores the time left as a countdown.
 * Energy changes here pass through changeEnergyTo, which notifies observers, and the methods that
 * spend or fill energy call checkEnergy afterwards so that timer and countdown match the new
 * amount. The purchase is kept twice, enciphered in the device store and as a flag in the save
 * map.
 */
#include "data/PlayerData.h"

#include "data/PlayerItemInventory.h"
#include "engine/io/KeyValueStore.h"
#include "shell/util/ZVCrypto.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>

using namespace engine;

namespace {

constexpr int SECONDS_PER_MINUTE = 60;
constexpr int SECONDS_PER_HOUR = 3600;
constexpr const char* BOUGHT = "true";
constexpr const char* NOT_BOUGHT = "false";

} // namespace

// True when the countdown differs from the one stored by the last check.
bool PlayerData::checkEnergy() {
    Countdown left;
    convertToUnits(advanceEnergyTimer(), left.hours, left.minutes, left.seconds);
    const bool changed = left != m_countdown;
    m_countdown = left;
    return changed;
}

int PlayerData::advanceEnergyTimer() {
    const int time = now();
    if (m_energy >= MAX_ENERGY) {
        m_nextEnergyTime = NO_TIME;
        return 0;
    }
    // A negative time means that no timer is running, so a full period starts now.
    if (m_nextEnergyTime < 0) {
        m_nextEnergyTime = time + ENERGY_REFILL_SECONDS;
    }
    // Several points may be due after a long absence. With a refill of 600 seconds and 1500
    // overdue, 3 points are added and the next falls due in 300 seconds.
    if (const int overdue = time - m_nextEnergyTime; overdue >= 0) {
        // The timer moves first, in case an observer of the energy checks again.
        m_nextEnergyTime = time - overdue % ENERGY_REFILL_SECONDS + ENERGY_REFILL_SECONDS;
        addEnergyCount(overdue / ENERGY_REFILL_SECONDS + 1);
    }
    return m_energy >= MAX_ENERGY ? 0 : m_nextEnergyTime - time;
}

void PlayerData::changeEnergyTo(int energy) {
    const int change = energy - m_energy;
    m_energy = energy;
    dispatchStatChanged(StatChangeDelegate::Type::Energy, change);
}

// Negative amounts are ignored. The amount is capped before the addition, so a huge one cannot
// overflow the int.
void PlayerData::addEnergyCount(int amount) {
    if (amount >= 0) {
        changeEnergyTo(std::clamp(m_energy + std::min(amount, MAX_ENERGY), 0, MAX_ENERGY));
    }
}

// The result is also false when infinite energy is owned, as nothing is taken then.
bool PlayerData::consumeEnergyCount(int amount) {
    if (m_infiniteEnergyAvailable || amount <= 0 || amount > m_energy) {
        return false;
    }
    // No check may have run since energy became full; the old timer would give the point straight back.
    if (m_energy >= MAX_ENERGY) {
        m_nextEnergyTime = NO_TIME;
    }
    changeEnergyTo(m_energy - amount);
    checkEnergy();
    return true;
}

// Holds just what was really taken, because giveBackUnfinishedBattle refunds this number.
void PlayerData::spendEnergyOnBattle(int cost) {
    m_battleEnergyHeld = consumeEnergyCount(cost) ? cost : 0;
}

void PlayerData::fillEnergyCount() {
    changeEnergyTo(MAX_ENERGY);
    checkEnergy();
}

void PlayerData::setDefaultItems() {
    getItemInventory()->loadDefaultData();
    fillEnergyCount();
}

// 3725 seconds give 1, 2 and 5; the sign of the total is dropped.
void PlayerData::convertToUnits(int totalSeconds, int& hours, int& minutes, int& seconds) {
    const int total = std::abs(totalSeconds);
    hours = total / SECONDS_PER_HOUR;
    minutes = total % SECONDS_PER_HOUR / SECONDS_PER_MINUTE;
    seconds = total % SECONDS_PER_MINUTE;
}

// True when the times differ, not when they match.
bool PlayerData::compareTimeComponents(int hours, int minutes, int seconds) const {
    return m_countdown != Countdown{hours, minutes, seconds};
}

void PlayerData::setTimeComponents(int hours, int minutes, int seconds) {
    m_countdown = {hours, minutes, seconds};
}

void PlayerData::infiniteEnergyPurchased() {
    // Must be set first: setInfiniteEnergyData stores whatever the flag holds.
    m_infiniteEnergyAvailable = true;
    setInfiniteEnergyData();
    saveDataLocalAndRemoteAsync();
}

void PlayerData::setInfiniteEnergyData() {
    std::string encrypted;
    encryptInfiniteEnergyData(m_infiniteEnergyAvailable ? BOUGHT : NOT_BOUGHT, &encrypted);
    KeyValueStore::getInstance()->set(INFINITE_ENERGY_KEY, encrypted);
    KeyValueStore::getInstance()->flush();
    updateSaveDataValue(INFINITE_ENERGY_KEY, m_infiniteEnergyAvailable);
    std::cout << "[PLayerData]setInfiniteEnergyData() :: m_infiniteEnergyAvailable == " << m_infiniteEnergyAvailable
              << '\n';
}

void PlayerData::getInfiniteEnergyData() {
    const std::string stored = KeyValueStore::getInstance()->getString(INFINITE_ENERGY_KEY, NOT_BOUGHT);
    std::string deviceState = NOT_BOUGHT;
    if (stored != NOT_BOUGHT) {
        decryptInfiniteEnergyData(stored, &deviceState);
    }
    // Either record is enough to own the purchase, and the save map then takes over the result.
    m_infiniteEnergyAvailable = deviceState == BOUGHT || m_saveMap.getBool(INFINITE_ENERGY_KEY);
    updateSaveDataValue(INFINITE_ENERGY_KEY, m_infiniteEnergyAvailable);
    std::cout << "[PLayerData]getInfiniteEnergyData() :: m_infiniteEnergyAvailable == " << m_infiniteEnergyAvailable
              << '\n';
}

bool PlayerData::encryptInfiniteEnergyData(const std::string& text, std::string* out) {
    if (!out) {
        return false;
    }
    *out = ZVCrypto().encryptWithTags(text);
    return true;
}

bool PlayerData::decryptInfiniteEnergyData(const std::string& text, std::string* out) {
    if (!out) {
        return false;
    }
    ICrypto::EncryptionType outcome{};
    const std::string plain =
        ZVCrypto().decryptWithTags(text, ZVCrypto::DEFAULT_START_TAG, ZVCrypto::DEFAULT_END_TAG, outcome);
    // Text that was not enciphered yields "false", so a plain "true" in the store does not count
    // as bought.
    const bool decoded = ICrypto::wasEnciphered(outcome);
    const bool succeeded = decoded || text.empty();
    *out = decoded ? plain : NOT_BOUGHT;
    return succeeded;
}
