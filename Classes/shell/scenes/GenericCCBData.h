#pragma once

#include "shell/scenes/CCBUtils.h"

#include <string>

class GenericCCB;

/// A named scene member that has entered itself with its owner. See `GenericCCBData`.
class GenericCCBMember {
public:
    enum class Presence { Required, Optional };

    virtual ~GenericCCBMember();
    const std::string& getMemberName() const { return m_memberName; }

protected:
    GenericCCBMember() = default;
    GenericCCBMember(GenericCCB* owner, std::string memberName, Presence presence);
    /// A copy is a further member of the same owner.
    GenericCCBMember(const GenericCCBMember& other);
    GenericCCBMember& operator=(const GenericCCBMember& other);

    std::string m_memberName;

private:
    friend class GenericCCB;

    virtual bool glue(engine::Ref* target, const std::string& name, engine::Node* node, engine::Ref* owner) = 0;
    virtual engine::Node* getNode() const = 0;
    void setOwner(GenericCCB* owner);

    GenericCCB* m_owner = nullptr;
    Presence m_presence = Presence::Required;
};

/// One member of a scene, used like a `T*`: null until the scene is loaded, and not kept alive.
/// `T` may be only forward-declared in the owner's header if the owner's constructor and destructor are defined in its
/// source file.
template <class T>
class GenericCCBData : public GenericCCBMember {
public:
    GenericCCBData() = default;
    GenericCCBData(GenericCCB* owner, std::string memberName, Presence presence = Presence::Required)
        : GenericCCBMember(owner, std::move(memberName), presence) {}
    GenericCCBData(const GenericCCBData&) = default;
    GenericCCBData& operator=(const GenericCCBData&) = default;
    GenericCCBData(GenericCCBData&& other) : GenericCCBData(other) { other.clear(); }

    GenericCCBData& operator=(GenericCCBData&& other) {
        if (this != &other) {
            *this = other;
            other.clear();
        }
        return *this;
    }

    /// Points the member at another node, such as one that has replaced the scene's.
    GenericCCBData& operator=(T* node) {
        m_node = node;
        return *this;
    }

    T* get() const { return m_node; }
    T* operator->() const { return m_node; }
    T& operator*() const { return *m_node; }
    operator T*() const { return m_node; }

private:
    bool glue(engine::Ref* target, const std::string& name, engine::Node* node, engine::Ref* owner) override {
        return CCBUtils::glueVariable(target, name, node, owner, m_memberName, &m_node);
    }

    engine::Node* getNode() const override { return m_node; }

    void clear() {
        m_node = nullptr;
        m_memberName.clear();
    }

    T* m_node = nullptr;
};
