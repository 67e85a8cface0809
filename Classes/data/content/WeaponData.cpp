/*
 * Reads the damage, effect and tier of each scoring poker hand from a weapon's file and answers
 * battle queries from m_current. Import fills m_permanent and ends with revert, which makes it
 * current. A temporary exchange replaces only m_current, so the next revert undoes it.
 */
#include "data/content/WeaponData.h"

using namespace engine;

void WeaponData::WeaponInfo::clear() {
    passives.clear();
    hands.clear();
}

bool WeaponData::importData(const Value& value) {
    if (!ItemData::importData(value)) {
        return false;
    }
    const ValueMap& map = value.asValueMap();
    m_permanent.clear();
    for (const PokerHand hand : SCORING_HANDS) {
        const ValueMap& detail = map.getMap("pokerHands").getMap(pokerHandKey(hand));
        // A hand without details gets no entry, so its damage reads as NO_ENTRY, -1, and not as 0.
        if (!detail.empty()) {
            m_permanent.hands[hand] = {detail.getInt("damage"), StatusEffect::parse(detail.getString("effect")),
                                       detail.getInt("tier")};
        }
    }
    for (const std::string& path : map.getStrings("passives")) {
        m_permanent.passives.push_back(StatusEffect::parse(path));
    }
    revert();
    m_particleName = map.getString("particleName");
    m_particleOffset = {map.getFloat("peOffsetX"), map.getFloat("peOffsetY")};
    return true;
}

void WeaponData::unload() {
    ItemData::unload();
    m_current.clear();
    m_permanent.clear();
}

void WeaponData::revert() {
    // This copies the shared pointers, not the effects behind them, so a change made inside an
    // effect object outlasts the revert.
    m_current = m_permanent;
}

std::unique_ptr<ItemData> WeaponData::clone() const {
    auto copy = std::make_unique<WeaponData>();
    copy->m_current = m_current;
    copy->m_permanent = m_permanent;
    return copy;
}

const WeaponData::HandDetail* WeaponData::detailFor(PokerHand hand) const {
    const auto found = m_current.hands.find(hand);
    return found == m_current.hands.end() ? nullptr : &found->second;
}

int WeaponData::getDamageForHand(PokerHand hand) const {
    const HandDetail* detail = detailFor(hand);
    return detail ? detail->damage : NO_ENTRY;
}

StatusEffect* WeaponData::getStatusEffectForHand(PokerHand hand) const {
    const HandDetail* detail = detailFor(hand);
    // Null means an unlisted hand or a listed one whose effect is null. The weapon's values keep
    // ownership, so the pointer must not be deleted by the caller.
    return detail ? detail->effect.get() : nullptr;
}

int WeaponData::getTierForHand(PokerHand hand) const {
    const HandDetail* detail = detailFor(hand);
    return detail ? detail->tier : NO_ENTRY;
}

void WeaponData::setTemporarily(const WeaponData& other) {
    m_current = other.m_current;
}

void WeaponData::setPermanently(const WeaponData& other) {
    m_permanent = other.m_current;
    revert();
}
