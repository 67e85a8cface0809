#pragma once

#include "battle/table/CardManager.h"
#include "engine/scene/Sprite.h"
#include "shell/scenes/GenericCCB.h"

#include <array>
#include <functional>
#include <vector>

/// The board's panel. Markers in its scene say where the cells lie.
class BattleBackgroundUI : public engine::Node, public GenericCCB {
public:
    using Positions = std::array<engine::Vec2, CardManager::CELL_COUNT>;

    static BattleBackgroundUI* createCCB();
    static BattleBackgroundUI* create() { return engine::createObject<BattleBackgroundUI>(); }
    bool init() override;

    /// Measures the markers where the panel now stands, and discards them.
    void loadPositions();
    /// The centres of the cells, in world coordinates.
    const Positions& getCardPositions() const { return m_cardPositions; }

    void doOpen(float delay, std::function<void()> completion = {});
    void doClose(float delay, std::function<void()> completion = {});
    engine::Sprite* getBackgroundFelt() const { return m_backgroundFelt; }
    engine::Sprite* getBackgroundMarkers() const { return m_backgroundMarkers; }

private:
    std::vector<GenericCCBData<engine::Node>> m_markers;
    std::vector<GenericCCBData<engine::Node>> m_rows;
    Positions m_cardPositions;
    GenericCCBData<engine::Sprite> m_backgroundFelt{this, "m_backgroundFelt"};
    GenericCCBData<engine::Sprite> m_backgroundMarkers{this, "m_backgroundMarkers"};
};
