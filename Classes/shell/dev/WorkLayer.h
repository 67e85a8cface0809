#pragma once

#include "shell/ZVLayer.h"

#include <string>
#include <vector>

/// The developers' scratch screen: a touch sends a bonus card to the recipients.
class WorkLayer : public ZVLayer {
public:
    /// Social-network ids, for a developer to fill in.
    static inline std::vector<std::string> recipients;

    static WorkLayer* create(ZVLayerType type) { return createWithType<WorkLayer>(type); }

    bool init() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void needToKnow();
};
