/*
 * Gives screens their shared life cycle: the public steps do the common work and call the do...
 * hooks. Touches start disabled, come on at resume and go off at suspend or pause, and a
 * transition's callback is kept until transitionComplete() runs it.
 */
#include "shell/ZVLayer.h"

#include "shell/LayerManager.h"
#include "shell/ZVApp.h"

#include <sstream>
#include <utility>

using namespace engine;

bool ZVLayer::init() {
    // createWithType() runs this base step before the screen's own init(), which may call it
    // again; the flag turns the second call into a plain success.
    if (m_initialised) {
        return true;
    }
    if (!Layer::init()) {
        return false;
    }
    setTouchEnabled(false);
    setCascadeOpacityEnabled(true);
    m_initialised = true;
    return true;
}

bool ZVLayer::initTypeId(ZVLayerType type) {
    if (m_typeId != ZVLayerType::None) {
        return false;
    }
    ZVApp::layerManager()->resynchronizeCallable(this);
    m_typeId = type;
    return true;
}

std::string ZVLayer::printLayerData() {
    std::ostringstream text;
    text << std::boolalpha << "[ZVLayer] addr=" << this << ", touchesEnabled=" << isTouchEnabled()
         << ", swallowsTouches=" << isSwallowsTouches() << ", type=" << static_cast<int>(m_typeId);
    return text.str();
}

void ZVLayer::layerStart() {
    doLayerStart();
}

void ZVLayer::layerResume() {
    setTouchEnabled(true);
    if (std::exchange(m_firstResumePending, false)) {
        doLayerStart();
    }
    doLayerResume();
}

void ZVLayer::layerSuspend() {
    setTouchEnabled(false);
    doLayerSuspend();
}

void ZVLayer::layerPurge() {
    doLayerPurge();
}

void ZVLayer::resumeAudio() {
    doResumeAudio();
}

void ZVLayer::resynchronizeCallables() {
    ZVApp::layerManager()->resynchronizeCallable(this);
    doResynchronizeCallables();
}

void ZVLayer::setPaused(bool paused, bool keepNodeRunning) {
    // A second pause must stop here, or it would record the already disabled touches as the state
    // to restore.
    if (paused == m_layerPaused) {
        return;
    }
    m_layerPaused = paused;
    if (paused) {
        // setTouchEnabled() stores the earlier state in m_touchWasEnabled for the unpause, so
        // doPause() and doUnpause() must not call it themselves.
        setTouchEnabled(false);
        doPause();
        if (!keepNodeRunning) {
            pause();
        }
        return;
    }
    doUnpause();
    if (m_touchWasEnabled) {
        setTouchEnabled(true);
    }
    if (!keepNodeRunning) {
        resume();
    }
}

void ZVLayer::transitionIn(CallFunc* callback) {
    // A null callback leaves an earlier one in place here, while transitionOut() replaces it even
    // with null.
    if (callback) {
        m_transitionCallback = callback;
    }
    doTransitionIn();
}

void ZVLayer::transitionOut(CallFunc* callback) {
    m_transitionCallback = callback;
    doTransitionOut();
}

void ZVLayer::transitionComplete() {
    // Cleared first, so the callback can start a new transition without losing that one's
    // callback.
    if (const auto callback = std::exchange(m_transitionCallback, nullptr)) {
        callback->execute();
    }
}

void ZVLayer::setTouchEnabled(bool enabled) {
    m_touchWasEnabled = isTouchEnabled();
    Layer::setTouchEnabled(enabled);
}
