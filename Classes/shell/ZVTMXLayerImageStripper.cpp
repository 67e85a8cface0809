/*
 * Loads a tile map's description and lists the tileset pictures behind its visible layers that
 * have tiles; a map that cannot be loaded leaves the list empty.
 */
#include "shell/ZVTMXLayerImageStripper.h"

#include "system/Report.h"

#include <algorithm>

using namespace engine;

ZVTMXLayerImageStripper::ZVTMXLayerImageStripper(const std::string& tmxPath) {
    // The screen that needs the map reports its absence; here it only means nothing to load ahead.
    const sys::Report::ExpectedMiss expected;
    const auto map = TileMapInfo::load(tmxPath);
    if (!map) {
        return;
    }
    for (const TileLayerInfo& layer : map->layers) {
        if (const TilesetInfo* tileset = layer.visible ? tilesetForLayer(layer, *map) : nullptr) {
            m_imagePaths.push_back(tileset->sourceImage);
        }
    }
}

const TilesetInfo* ZVTMXLayerImageStripper::tilesetForLayer(const TileLayerInfo& layer, const TileMapInfo& map) {
    // Searching from the back finds the highest match, given tilesets sorted by first id. With
    // first ids 1 and 101, a layer holding tiles 5 and 120 picks the second.
    for (auto tileset = map.tilesets.rbegin(); tileset != map.tilesets.rend(); ++tileset) {
        const auto reaches = [&](std::uint32_t gid) {
            // Id 0 is an empty cell, and the mask removes the flag bits before the comparison.
            return gid != 0 && (gid & TileFlags::idMask) >= tileset->firstGid;
        };
        if (std::ranges::any_of(layer.tiles, reaches)) {
            return &*tileset;
        }
    }
    return nullptr;
}
