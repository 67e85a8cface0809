/*
 * Turns the global ids of one map layer into textured quads at construction, then draws those that
 * the renderer finds visible. The constructor walks the cells, and addTile finds the tileset,
 * texture and picture part for an id; cells that yield nothing leave no entry. Tiles are stored
 * row after row, so a row is a range of indices and drawing can skip it with one test.
 */
#include "engine/tilemap/TileLayer.h"

#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

namespace engine {
namespace {

/// Nothing for a tile beyond the tileset's picture.
std::optional<Rect> pixelsOf(std::uint32_t index, const TilesetInfo& tileset, const Texture& texture) {
    const int stepX = tileset.tileWidth + tileset.spacing;
    const int stepY = tileset.tileHeight + tileset.spacing;
    // The last tile has no spacing after it, so one is added before dividing: with margin 1,
    // spacing 2 and 32-pixel tiles, a 135-pixel picture gives 136 / 34 = 4 columns.
    const int columns = (texture.getPixelsWide() - tileset.margin + tileset.spacing) / stepX;
    const int rows = (texture.getPixelsHigh() - tileset.margin + tileset.spacing) / stepY;
    if (columns <= 0 || rows <= 0 || index >= static_cast<std::uint32_t>(columns * rows)) {
        return std::nullopt;
    }
    // Half a pixel in from each edge, or filtering would show the neighbouring tiles as seams.
    return Rect(tileset.margin + index % columns * stepX + 0.5f, tileset.margin + index / columns * stepY + 0.5f,
                tileset.tileWidth - 1, tileset.tileHeight - 1);
}

void flip(Quad& quad, std::uint32_t gid) {
    // The diagonal swap has to come first, since the other flips do not commute with it. Diagonal
    // then horizontal is a quarter turn clockwise.
    if (gid & TileFlags::flippedDiagonally) {
        std::swap(quad.bottomLeft.texCoord, quad.topRight.texCoord);
    }
    if (gid & TileFlags::flippedHorizontally) {
        std::swap(quad.topLeft.texCoord, quad.topRight.texCoord);
        std::swap(quad.bottomLeft.texCoord, quad.bottomRight.texCoord);
    }
    if (gid & TileFlags::flippedVertically) {
        std::swap(quad.topLeft.texCoord, quad.bottomLeft.texCoord);
        std::swap(quad.topRight.texCoord, quad.bottomRight.texCoord);
    }
}

bool canBeSeen(const Renderer& renderer, const AffineTransform& transform, const Rect& area) {
    return renderer.checkVisibility(transform * AffineTransform{.tx = area.origin.x, .ty = area.origin.y}, area.size);
}

} // namespace

TileLayer* TileLayer::create(const TileLayerInfo& layer, const TileMapInfo& map) {
    return createObject<TileLayer>(layer, map);
}

TileLayer::TileLayer(const TileLayerInfo& layer, const TileMapInfo& map) : m_properties(layer.properties) {
    m_name = layer.name;
    m_contentSize = Size(layer.width * map.tileWidth, layer.height * map.tileHeight);
    m_opacityModifyRGB = true;
    m_opacity = m_displayedOpacity = static_cast<std::uint8_t>(layer.opacity * OPAQUE);
    for (int y = 0; y < layer.height; ++y) {
        const std::size_t first = m_tiles.size();
        for (int x = 0; x < layer.width; ++x) {
            // The file's first row is the top one while y grows upwards here, so row 0 of 10 lands
            // at 9 tile heights.
            addTile(layer.tiles[y * layer.width + x], Vec2(x * map.tileWidth, (layer.height - 1 - y) * map.tileHeight),
                    map);
        }
        if (first < m_tiles.size()) {
            Row row{first, m_tiles.size(), m_tiles[first].area};
            for (std::size_t index = first; index < row.end; ++index) {
                row.area = row.area.unionWithRect(m_tiles[index].area);
            }
            m_rows.push_back(row);
        }
    }
}

void TileLayer::addTile(std::uint32_t gid, Vec2 corner, const TileMapInfo& map) {
    const std::uint32_t id = gid & TileFlags::idMask;
    // Finds the first tileset that starts beyond the id; the one before it owns the id. With first
    // ids 1 and 101, id 100 is index 99 of the first. The tilesets must be sorted for this.
    const auto next = std::ranges::upper_bound(map.tilesets, id, {}, &TilesetInfo::firstGid);
    if (id == 0 || next == map.tilesets.begin()) {
        return;
    }
    const TilesetInfo& tileset = *std::prev(next);
    if (!m_textures.contains(tileset.firstGid)) {
        // A null result is stored too, so later tiles do not ask again for a picture that failed.
        m_textures[tileset.firstGid] = TextureCache::getInstance()->addImage(tileset.sourceImage);
    }
    Texture* texture = m_textures[tileset.firstGid];
    if (const auto pixels = texture ? pixelsOf(id - tileset.firstGid, tileset, *texture) : std::nullopt) {
        const Rect area(corner, Size(tileset.tileWidth, tileset.tileHeight));
        m_tiles.push_back({texture, area, Quad::make(area, texture->texCoordsOf(*pixels), Color4B::WHITE)});
        flip(m_tiles.back().quad, gid);
    }
}

void TileLayer::draw(Renderer& renderer, const AffineTransform& transform, std::uint32_t) {
    const Color4B color = getVertexColor();
    for (const Row& row : m_rows) {
        if (!canBeSeen(renderer, transform, row.area)) {
            continue;
        }
        for (Tile& tile : std::span(m_tiles).subspan(row.first, row.end - row.first)) {
            if (canBeSeen(renderer, transform, tile.area)) {
                // The quads are made white, so the node's present colour goes in here, just for
                // tiles in view.
                tile.quad.setColor(color);
                renderer.addQuad({m_programState, tile.texture, BlendFunc::ALPHA_PREMULTIPLIED}, tile.quad, transform,
                                 m_globalZOrder);
            }
        }
    }
}

} // namespace engine
