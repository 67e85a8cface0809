#pragma once

#include "engine/render/RenderTypes.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/tilemap/TileMapInfo.h"

#include <map>

namespace engine {

/// One layer of tiles, anchored at its bottom left. It needs nothing of its map once made, and draws only the tiles
/// that can be seen.
class TileLayer : public Node {
public:
    static TileLayer* create(const TileLayerInfo& layer, const TileMapInfo& map);
    TileLayer(const TileLayerInfo& layer, const TileMapInfo& map);

    const std::string& getLayerName() const { return m_name; }
    const ValueMap& getProperties() const { return m_properties; }

    void draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t flags) override;

private:
    struct Tile {
        Texture* texture;
        Rect area;
        Quad quad;
    };
    /// The tiles from `first` up to `end`, and the area that they cover.
    struct Row {
        std::size_t first;
        std::size_t end;
        Rect area;
    };

    void addTile(std::uint32_t gid, Vec2 corner, const TileMapInfo& map);

    ValueMap m_properties;
    /// By the first id of their tileset; loaded only for those that the layer uses.
    std::map<std::uint32_t, Handle<Texture>> m_textures;
    std::vector<Tile> m_tiles;
    std::vector<Row> m_rows;
};

} // namespace engine
