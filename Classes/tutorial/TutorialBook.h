#pragma once

#include "engine/scene/Node.h"

class CharacterData;

/// The page that covers the status book while the tutorial explains its tabs.
class TutorialBook : public engine::Node {
public:
    static TutorialBook* createCCB(CharacterData* opponent);
};
