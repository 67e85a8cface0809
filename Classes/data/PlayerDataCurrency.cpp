/*
 * Changes and reads the two currency balances of the profile, coins and gems. Both go through the
 * same pair of helpers, which let the PlayerCurrency object decide whether a change goes through
 * and notify observers when it does.
 */
#include "data/PlayerData.h"

// A refused increase sends no stat change. The return value is the balance that the currency
// reported, or 0 if it reported none.
int PlayerData::addCurrency(PlayerCurrency& currency, StatChangeDelegate::Type type, int amount) {
    long balance = 0;
    if (currency.increase(amount, &balance)) {
        dispatchStatChanged(type, amount);
    }
    return static_cast<int>(balance);
}

// Observers get the signed change: spending 30 dispatches -30.
int PlayerData::spendCurrency(PlayerCurrency& currency, StatChangeDelegate::Type type, int amount) {
    long balance = 0;
    if (currency.decrease(amount, &balance)) {
        dispatchStatChanged(type, -amount);
    }
    return static_cast<int>(balance);
}

int PlayerData::addSoftCurrency(int amount) {
    return addCurrency(m_coins, StatChangeDelegate::Type::SoftCurrency, amount);
}

int PlayerData::spendSoftCurrency(int amount) {
    return spendCurrency(m_coins, StatChangeDelegate::Type::SoftCurrency, amount);
}

int PlayerData::getDisplayedSoftCurrency() const {
    return static_cast<int>(m_coins.displayed());
}

int PlayerData::getActualSoftCurrency() {
    return static_cast<int>(m_coins.actual());
}

// Price, shortfall and balance stay long here, unlike the int results above.
bool PlayerData::canPurchaseWithSoftCurrency(long price, long* shortfall, long* current) {
    return m_coins.sufficient(price, shortfall, current);
}

int PlayerData::addHardCurrency(int amount) {
    return addCurrency(m_gems, StatChangeDelegate::Type::HardCurrency, amount);
}

int PlayerData::spendHardCurrency(int amount) {
    return spendCurrency(m_gems, StatChangeDelegate::Type::HardCurrency, amount);
}

int PlayerData::getDisplayedHardCurrency() const {
    return static_cast<int>(m_gems.displayed());
}

int PlayerData::getActualHardCurrency() {
    return static_cast<int>(m_gems.actual());
}

bool PlayerData::canPurchaseWithHardCurrency(long price, long* shortfall, long* current) {
    return m_gems.sufficient(price, shortfall, current);
}
