/*
 * Keeps every member listed with its owner by address, through construction, copying, assignment
 * and destruction, all by way of setOwner().
 */
#include "shell/scenes/GenericCCBData.h"

#include "shell/scenes/GenericCCB.h"

GenericCCBMember::GenericCCBMember(GenericCCB* owner, std::string memberName, Presence presence)
    : m_memberName(std::move(memberName)), m_presence(presence) {
    setOwner(owner);
}

// Delegating to the ordinary constructor enters the copy's own address in the owner's list.
GenericCCBMember::GenericCCBMember(const GenericCCBMember& other)
    : GenericCCBMember(other.m_owner, other.m_memberName, other.m_presence) {}

GenericCCBMember& GenericCCBMember::operator=(const GenericCCBMember& other) {
    m_memberName = other.m_memberName;
    m_presence = other.m_presence;
    setOwner(other.m_owner);
    return *this;
}

GenericCCBMember::~GenericCCBMember() {
    setOwner(nullptr);
}

void GenericCCBMember::setOwner(GenericCCB* owner) {
    if (owner == m_owner) {
        return;
    }
    if (m_owner) {
        // The old owner must still be alive here, because its list is edited.
        std::erase(m_owner->m_members, this);
    }
    m_owner = owner;
    if (owner) {
        owner->m_members.push_back(this);
    }
}
