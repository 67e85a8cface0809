#pragma once

#include "engine/actions/InstantActions.h"
#include "engine/scene/Layer.h"
#include "shell/ZVLayerType.h"
#include "shell/popups/PopupCallable.h"

#include <string>

/// The base of every screen and overlay. The screen manager calls the public steps; a screen
/// overrides the do... hooks.
class ZVLayer : public engine::Layer, public PopupCallable {
public:
    enum class TransitionType : int {
        Fade = 0,   ///< The manager fades the screen in.
        Custom = 1, ///< The screen animates in doTransitionIn(), then calls transitionComplete().
    };

    /// What every screen's create() does: sets the type, then runs ZVLayer::init() and T::init().
    template <typename T>
    static T* createWithType(ZVLayerType type) {
        T* screen = engine::autoreleased<T>();
        ZVLayer* layer = screen;
        return layer->initTypeId(type) && layer->ZVLayer::init() && layer->init() ? screen : nullptr;
    }

    bool init() override;
    /// Also joins the current popup session. False when the type is already set.
    bool initTypeId(ZVLayerType type);

    virtual TransitionType getTransitionInType() const { return m_transitionInType; }
    virtual ZVLayerType getTypeId() const { return m_typeId; }
    /// Whether the screen may be interrupted by a deep link's popup.
    virtual bool getInterfaceable() const { return m_interfaceable; }
    virtual bool getStacked() const { return m_stacked; }
    virtual void setStacked(bool stacked) { m_stacked = stacked; }
    bool isLayerPaused() const { return m_layerPaused; }
    virtual std::string printLayerData();

    void layerStart();
    void layerResume();
    void layerSuspend();
    void layerPurge();
    void resumeAudio();
    void resynchronizeCallables();
    void setPaused(bool paused, bool keepNodeRunning = false);

    void transitionIn(engine::CallFunc* callback);
    void transitionOut(engine::CallFunc* callback);
    /// Runs the callback of the transition, once.
    void transitionComplete();

    void setTouchEnabled(bool enabled) override;
    /// Touches always come one by one.
    void setTouchMode(TouchMode /*mode*/) override {}
    bool onTouchBegan(engine::Touch* /*touch*/, engine::Event* /*event*/) override { return false; }
    void onTouchMoved(engine::Touch* /*touch*/, engine::Event* /*event*/) override {}
    void onTouchEnded(engine::Touch* /*touch*/, engine::Event* /*event*/) override {}
    void onTouchCancelled(engine::Touch* /*touch*/, engine::Event* /*event*/) override {}

protected:
    virtual void doResynchronizeCallables() {}
    virtual void doTransitionIn() {}
    virtual void doTransitionOut() {}
    virtual void doPause() {}
    virtual void doUnpause() {}
    virtual void doResumeAudio() {}
    /// Runs before the first doLayerResume().
    virtual void doLayerStart() {}
    virtual void doLayerPurge() {}
    virtual void doLayerResume() {}
    virtual void doLayerSuspend() {}

    TransitionType m_transitionInType = TransitionType::Fade;
    bool m_interfaceable = false;

private:
    ZVLayerType m_typeId = ZVLayerType::None;
    engine::Handle<engine::CallFunc> m_transitionCallback;
    bool m_stacked = false;
    bool m_layerPaused = false;
    bool m_touchWasEnabled = false;
    bool m_firstResumePending = true;
    bool m_initialised = false;
};
