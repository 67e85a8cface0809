#pragma once

#include "shell/scenes/GenericCCB.h"

/// The base of scene-loaded content that takes no button callbacks.
template <class NodeClass>
class StatsCCBContent : public NodeClass, public GenericCCB {
public:
    virtual void enable() = 0;
    virtual void disable() = 0;

    engine::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override { return {}; }
};
