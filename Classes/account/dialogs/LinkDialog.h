#pragma once

#include "engine/io/Value.h"

/// Tells the player that a social identity and a game account do not belong together.
class LinkDialog {
public:
    enum class DialogState {
        MissingFBAuthForZvKContinue = 0,
        MissingFBForZvKOnContinue = 1,
        WrongFBForZvKOnContinue = 2,
        FBLinkedToDifferentZvK = 3,
        WrongFBForZvK = 4,
        GCLinkedToDifferentZvK = 5,
        WrongGCForZvK = 6,
    };

    static engine::Value makeAttributesForFB(DialogState state, const std::string& displayName, const std::string& fbId,
                                             bool hasPaired, bool autoLogout);
    static engine::Value makeAttributesForGC(DialogState state, const std::string& displayName,
                                             const std::string& gcName, bool hasPaired, bool autoLogout);
};
