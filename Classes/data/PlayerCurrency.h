#pragma once

#include <string>

/// An amount of coins or gems. Every change starts from the enciphered form, so that editing the plain
/// number in memory buys nothing. A form that does not decode counts as 0. Output pointers may be null.
class PlayerCurrency {
public:
    PlayerCurrency() = default;
    explicit PlayerCurrency(char tag) : m_tag(tag) {}

    void set(long amount);
    void set(const std::string& encrypted);
    void init(long amount) { set(amount); }
    void init(const std::string& encrypted) { set(encrypted); }

    long displayed() const { return m_displayed; }
    long actual() { return decryptCurrency(); }
    const std::string& encrypted() const { return m_encrypted; }
    char tag() const { return m_tag; }
    long decryptCurrency();

    /// All of these refuse a negative amount.
    bool increase(long amount, long* newAmount = nullptr);
    bool decrease(long amount, long* newAmount = nullptr);
    bool sufficient(long amount, long* shortfall = nullptr, long* current = nullptr);

private:
    long m_displayed = 0;
    std::string m_encrypted;
    char m_tag = '_';
};
