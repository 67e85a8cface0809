/*
 * Holds an amount as a plain number and as an enciphered string, and keeps the two in step. The
 * checks and changes decipher the string first, which also overwrites the plain number, and an
 * accepted change then writes both.
 */
#include "data/PlayerCurrency.h"

#include "shell/util/ZVCrypto.h"

#include <algorithm>
#include <cstdlib>

namespace {

void report(long* output, long value) {
    if (output) {
        *output = value;
    }
}

} // namespace

void PlayerCurrency::set(long amount) {
    m_displayed = amount;
    m_encrypted = ZVCrypto().encryptWithTags(std::to_string(amount));
}

void PlayerCurrency::set(const std::string& encrypted) {
    m_encrypted = encrypted;
    decryptCurrency();
}

long PlayerCurrency::decryptCurrency() {
    ICrypto::EncryptionType outcome{};
    const std::string text =
        ZVCrypto().decryptWithTags(m_encrypted, ZVCrypto::DEFAULT_START_TAG, ZVCrypto::DEFAULT_END_TAG, outcome);
    m_displayed = ICrypto::wasEnciphered(outcome) ? std::atol(text.c_str()) : 0;
    return m_displayed;
}

bool PlayerCurrency::increase(long amount, long* newAmount) {
    const long current = decryptCurrency();
    const bool accepted = amount >= 0;
    if (accepted) {
        set(current + amount);
    }
    // A refused amount is reported too, as the unchanged balance.
    report(newAmount, m_displayed);
    return accepted;
}

bool PlayerCurrency::decrease(long amount, long* newAmount) {
    const bool accepted = sufficient(amount);
    // The call to sufficient() has just refreshed m_displayed from the enciphered form, so the
    // subtraction starts from there.
    if (accepted) {
        set(m_displayed - amount);
    }
    report(newAmount, m_displayed);
    return accepted;
}

bool PlayerCurrency::sufficient(long amount, long* shortfall, long* current) {
    const long owned = decryptCurrency();
    report(current, owned);
    // With 50 owned and 80 asked, the shortfall is 30; with 80 owned and 50 asked, it is 0.
    report(shortfall, amount < 0 ? 0 : std::max(0L, amount - owned));
    return amount >= 0 && owned >= amount;
}
