#pragma once

#include "engine/tilemap/TileMapInfo.h"

#include <string>
#include <vector>

/// Reads which tileset pictures a tile map draws with, without loading any of them.
class ZVTMXLayerImageStripper {
public:
    explicit ZVTMXLayerImageStripper(const std::string& tmxPath);

    /// One path for each visible layer that has tiles, so a path can repeat.
    std::vector<std::string> getImagePaths() const { return m_imagePaths; }

    /// The last tileset that one of the layer's tiles reaches; null for an empty layer.
    static const engine::TilesetInfo* tilesetForLayer(const engine::TileLayerInfo& layer,
                                                      const engine::TileMapInfo& map);

private:
    std::vector<std::string> m_imagePaths;
};
