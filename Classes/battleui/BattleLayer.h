#pragma once

#include "shell/ZVLayer.h"

#include <string>

class BattleSettings;
class CharacterData;

/// The battle screen.
class BattleLayer : public ZVLayer {
public:
    static BattleLayer* create(ZVLayerType type, CharacterData* player, CharacterData* opponent,
                               const BattleSettings& settings);

    void showBattleInfo(const std::string& text);
};
