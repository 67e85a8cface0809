#pragma once

#include "engine/io/Value.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The three top bits of a tile's global id say how it is flipped.
namespace TileFlags {
inline constexpr std::uint32_t flippedHorizontally = 0x80000000;
inline constexpr std::uint32_t flippedVertically = 0x40000000;
inline constexpr std::uint32_t flippedDiagonally = 0x20000000;
inline constexpr std::uint32_t idMask = 0x1FFFFFFF;
} // namespace TileFlags

struct TilesetInfo {
    std::string name;
    std::uint32_t firstGid = 1;
    /// The picture's full path.
    std::string sourceImage;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
};

struct TileLayerInfo {
    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    float opacity = 1;
    /// Raw global ids, row by row from the top; 0 is no tile.
    std::vector<std::uint32_t> tiles;
    ValueMap properties;
};

/// Each object is a map of its properties and of "name", "type", "width", "height", "x" and "y". The last two are
/// its bottom left corner in the map node's space.
struct TileObjectGroup {
    std::string name;
    std::vector<ValueMap> objects;
    ValueMap properties;

    /// Empty when there is no object of that name.
    const ValueMap& getObject(std::string_view objectName) const;
};

/// A parsed orthogonal TMX map, with nothing loaded for drawing. Tilesets are inline; layer data is CSV or
/// uncompressed Base64.
struct TileMapInfo {
    /// In tiles.
    int width = 0;
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    /// In order of their first id.
    std::vector<TilesetInfo> tilesets;
    std::vector<TileLayerInfo> layers;
    std::vector<TileObjectGroup> objectGroups;
    ValueMap properties;

    /// Nothing, with a report, for a missing or malformed file.
    static std::optional<TileMapInfo> load(const std::string& file);
};

} // namespace engine
