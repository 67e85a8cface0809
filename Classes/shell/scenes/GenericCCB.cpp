/*
 * Connects a node loaded from a scene file to the members and handlers its class declares. Nodes
 * are offered to the listed members by name, and control selectors are looked up in a map;
 * onMembersAssigned() then reports required members that stayed empty. The animation manager is
 * remembered so that its delegate can be cleared on destruction.
 */
#include "shell/scenes/GenericCCB.h"

#include "shell/LayerManager.h"
#include "shell/ZVApp.h"
#include "system/Report.h"

#include <algorithm>

using namespace engine;

GenericCCB::GenericCCB() {
    addSelector("buttonPressed", &GenericCCB::buttonPressed);
    ZVApp::layerManager()->resynchronizeCallable(this);
}

GenericCCB::~GenericCCB() {
    detachAnimationManagerDelegate();
    // A member still listed here outlives this object and must not go on pointing at it.
    for (GenericCCBMember* member : m_members) {
        member->m_owner = nullptr;
    }
}

ButtonGroup GenericCCB::getButtons() const {
    ButtonGroup buttons;
    for (const GenericCCBMember* member : m_members) {
        buttons.add(dynamic_cast<ZVControlButton*>(member->getNode()));
    }
    return buttons;
}

void GenericCCB::attachAnimationManagerDelegate(Node* sceneRoot, Ref* delegate) {
    m_animationManager = dynamic_cast<AnimationManager*>(sceneRoot->getUserObject());
    auto* listener = dynamic_cast<AnimationManagerDelegate*>(delegate);
    if (m_animationManager && listener) {
        m_animationManager->setDelegate(listener);
    }
}

void GenericCCB::detachAnimationManagerDelegate() {
    if (m_animationManager) {
        m_animationManager->setDelegate(nullptr);
    }
}

ControlHandler GenericCCB::onResolveCCBCCControlSelector(Ref* target, const std::string& name) {
    const auto selector = m_selectors.find(name);
    // This class is no Ref itself, so the cast goes through the full object to compare identities;
    // another target or an unknown name gets an empty handler.
    return target == dynamic_cast<Ref*>(this) && selector != m_selectors.end() ? selector->second : nullptr;
}

bool GenericCCB::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    Ref* self = dynamic_cast<Ref*>(this);
    return std::ranges::any_of(m_members,
                               [&](GenericCCBMember* member) { return member->glue(target, memberName, node, self); });
}

void GenericCCB::onMembersAssigned(const std::string& file) {
    for (const GenericCCBMember* member : m_members) {
        const std::string& name = member->getMemberName();
        // A name counts as bound when any member carrying it holds a node: if a Label and a Sprite
        // member share one name, filling either keeps both from being reported.
        const auto bindsName = [&](const auto* other) { return other->getNode() && other->getMemberName() == name; };
        if (member->m_presence == GenericCCBMember::Presence::Required && !name.empty() &&
            std::ranges::none_of(m_members, bindsName)) {
            sys::Report::missing(sys::Report::Missing::SceneMember, file + ": " + name);
        }
    }
}
