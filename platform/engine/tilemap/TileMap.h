#pragma once

#include "engine/tilemap/TileLayer.h"

namespace engine {

/// A tile map whose visible layers are its children, in file order. Without a file it is a plain, empty node.
class TileMap : public Node {
public:
    /// Null, with a report, for a missing or malformed file.
    static TileMap* create(const std::string& file) { return createWith<TileMap>(&TileMap::initWithFile, file); }
    bool initWithFile(const std::string& file);

    /// In tiles.
    const Size& getMapSize() const { return m_mapSize; }
    const Size& getTileSize() const { return m_tileSize; }
    /// A copy, so layers may be moved to another parent while it is walked.
    std::vector<TileLayer*> getLayers() const;
    /// These give null when there is none of that name.
    TileLayer* getLayer(const std::string& name) const { return getChildByName<TileLayer>(name); }
    const TileObjectGroup* getObjectGroup(std::string_view name) const;
    const std::vector<TileObjectGroup>& getObjectGroups() const { return m_objectGroups; }
    const ValueMap& getProperties() const { return m_properties; }

protected:
    Size m_mapSize;
    Size m_tileSize;
    std::vector<TileObjectGroup> m_objectGroups;
    ValueMap m_properties;
};

} // namespace engine
