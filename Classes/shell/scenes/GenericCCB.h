#pragma once

#include "engine/scenefile/AnimationManager.h"
#include "engine/scenefile/SceneBindings.h"
#include "shell/popups/PopupCallable.h"
#include "shell/scenes/GenericCCBData.h"
#include "shell/widgets/ButtonGroup.h"

#include <vector>

/// The mixin of every node that is loaded from a scene file. A class declares its members and overrides the two hooks:
///
///     class GiftPanel : public engine::Node, public GenericCCB {
///     public:
///         static GiftPanel* createCCB() { return loadScene<GiftPanel, GiftRow>("GiftPanel.ccbi"); } //
///         GenericCCBLoader.h
///
///         void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {
///             getButtons().finalize();
///             m_closeButton->enableExitOnBackButton();
///         }
///         void buttonPressed(engine::Ref* sender, engine::ControlEvent) override {
///             if (sender == m_closeButton) { ... }
///         }
///
///     private:
///         GenericCCBData<engine::Label> m_title{this, "m_title"};
///         GenericCCBData<ZVControlButton> m_closeButton{this, "m_closeButton"};
///         GenericCCBData<engine::Sprite> m_ribbon{this, "m_ribbon", OPTIONAL_MEMBER};
///         std::vector<GenericCCBData<GiftRow>> m_rows = numberedMembers<GiftRow>("m_row", 1, 3); // m_row1 to m_row3
///     };
///
/// A member that the scene lacks, or has as another kind, stays null and is reported unless it is optional.
/// The selector "buttonPressed" goes to `buttonPressed`; name any other in the constructor or `init`:
///
///     addSelector("tabPressed", &GiftPanel::tabPressed);
class GenericCCB : public engine::SelectorResolver,
                   public engine::MemberAssigner,
                   public engine::AnimationManagerDelegate,
                   public engine::NodeLoaderListener,
                   public PopupCallable {
public:
    static constexpr auto OPTIONAL_MEMBER = GenericCCBMember::Presence::Optional;

    /// Joins the current popup session.
    GenericCCB();
    GenericCCB(const GenericCCB&) = delete;
    GenericCCB& operator=(const GenericCCB&) = delete;
    ~GenericCCB() override;

    virtual void buttonPressed(engine::Ref* /*sender*/, engine::ControlEvent /*event*/) {}
    void onNodeLoaded(engine::Node*, engine::NodeLoader*) override {}
    void completedAnimationSequenceNamed(const std::string&) override {}
    bool onAssignCCBCustomProperty(engine::Ref*, const std::string&, const engine::Value&) override { return false; }

    /// The `ZVControlButton`s among this object's members: `getButtons().setIgnoringTouches(true)`.
    ButtonGroup getButtons() const;

    /// Remembers the scene's animation manager, and has the ends of its timelines reported to `delegate` when that
    /// implements the delegate interface.
    void attachAnimationManagerDelegate(engine::Node* sceneRoot, engine::Ref* delegate);
    void detachAnimationManagerDelegate();
    virtual engine::AnimationManager* getAnimationManager() const { return m_animationManager; }
    virtual void setAnimationManager(engine::AnimationManager* manager) { m_animationManager = manager; }

    engine::MenuHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override { return {}; }
    std::function<void(engine::Node*)> onResolveCCBCCCallFuncSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& name) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    void onMembersAssigned(const std::string& file) override;

protected:
    template <class T>
    void addSelector(const std::string& name, void (T::*handler)(engine::Ref*, engine::ControlEvent)) {
        m_selectors[name] = std::bind_front(handler, static_cast<T*>(this));
    }

    /// The members named `prefix`, a number from `first` to `last`, and `suffix`.
    template <class T>
    std::vector<GenericCCBData<T>> numberedMembers(const std::string& prefix, int first, int last,
                                                   const std::string& suffix = {}) {
        std::vector<GenericCCBData<T>> members;
        for (int number = first; number <= last; ++number) {
            members.emplace_back(this, prefix + std::to_string(number) + suffix);
        }
        return members;
    }

private:
    friend class GenericCCBMember;

    std::vector<GenericCCBMember*> m_members;
    std::map<std::string, engine::ControlHandler> m_selectors;
    engine::WeakHandle<engine::AnimationManager> m_animationManager;
};
