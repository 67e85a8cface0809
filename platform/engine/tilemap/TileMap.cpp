/*
 * Builds a node from a parsed map file: a child for each visible layer, with object groups and
 * properties kept for the game to look up. The parsed map itself is dropped when loading ends.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>

namespace engine {

bool TileMap::initWithFile(const std::string& file) {
    auto map = TileMapInfo::load(file);
    if (!map) {
        return false;
    }
    m_mapSize = Size(map->width, map->height);
    m_tileSize = Size(map->tileWidth, map->tileHeight);
    setContentSize({m_mapSize.width * m_tileSize.width, m_mapSize.height * m_tileSize.height});
    for (const TileLayerInfo& layer : map->layers) {
        // A hidden layer gets no node at all, so getLayers and getLayer cannot find it.
        if (layer.visible) {
            addChild(TileLayer::create(layer, *map));
        }
    }
    m_objectGroups = std::move(map->objectGroups);
    m_properties = std::move(map->properties);
    return true;
}

std::vector<TileLayer*> TileMap::getLayers() const {
    std::vector<TileLayer*> layers;
    for (Node* child : getChildren()) {
        if (auto* layer = dynamic_cast<TileLayer*>(child)) {
            layers.push_back(layer);
        }
    }
    return layers;
}

const TileObjectGroup* TileMap::getObjectGroup(std::string_view name) const {
    // When names repeat, the first in file order wins.
    const auto found = std::ranges::find(m_objectGroups, name, &TileObjectGroup::name);
    return found == m_objectGroups.end() ? nullptr : &*found;
}

} // namespace engine
