#pragma once

#include "engine/scene/Node.h"
#include "shell/scenes/GenericCCB.h"

/// The world map's panel that shows a zone's goals before it starts.
class PreZoneGoals : public engine::Node, public GenericCCB {
public:
    /// The callback gets the zone to start, or -1 when the panel was closed.
    static PreZoneGoals* createCCB(const std::function<void(const int&)>& callback,
                                   engine::Node* delegateOwner = nullptr);

    void adjustForDesignScalar();
    void startWithId(int zoneId);
};
