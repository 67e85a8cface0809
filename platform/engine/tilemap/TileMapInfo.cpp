/*
 * Reads a TMX file into plain structures without loading any picture. load parses the XML, readMap
 * copies what is wanted out of it, and isSound then judges the result as a whole. The readers do
 * not stop at errors: a missing attribute becomes a default and unreadable tile data an empty
 * list, which the final check refuses. Map and layer extents are therefore still unchecked while
 * the readers run.
 */
#include "engine/tilemap/TileMapInfo.h"

#include "engine/io/FileUtils.h"
#include "system/Report.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

namespace engine {
namespace {

// Small enough that the product of two extents, at most 2^28, fits an int. isSound tests a layer's
// extents before it multiplies them.
constexpr int maxExtent = 16384;

bool isSaneExtent(int extent) {
    return extent > 0 && extent <= maxExtent;
}

float floatAttribute(pugi::xml_node node, const char* name, const char* fallback = "0") {
    return Value(node.attribute(name).as_string(fallback)).asFloat();
}

ValueMap readProperties(pugi::xml_node owner) {
    ValueMap properties;
    for (const auto property : owner.child("properties").children("property")) {
        // A value written as the element's text, without the attribute, is read as well. A
        // repeated name keeps the last value.
        properties[property.attribute("name").value()] = property.attribute("value").as_string(property.child_value());
    }
    return properties;
}

std::vector<std::uint32_t> decodeCsv(std::string_view text) {
    std::vector<std::uint32_t> tiles;
    // Runs of separators count as one, so an empty field adds no tile and leaves the count short.
    for (auto at = text.find_first_not_of(", \t\r\n"); at != text.npos; at = text.find_first_not_of(", \t\r\n", at)) {
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), tiles.emplace_back());
        if (error != std::errc()) {
            // A field that does not start with a digit, or a number beyond 32 bits, empties the
            // whole list.
            return {};
        }
        at = static_cast<std::size_t>(end - text.data());
    }
    return tiles;
}

std::vector<std::uint32_t> decodeBase64(std::string_view text) {
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::vector<std::uint32_t> tiles;
    std::uint32_t bits = 0;
    int bitCount = 0;
    std::size_t byteCount = 0;
    for (const char letter : text) {
        const auto digit = alphabet.find(letter);
        if (digit == alphabet.npos) {
            // Line breaks, indentation and the closing = signs carry no bits.
            continue;
        }
        bits = bits << 6 | static_cast<std::uint32_t>(digit);
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // Bytes fill each id from its lowest end, so the sixth byte goes to the second id,
            // shifted by 8. "AQAAAA==" gives the bytes 1, 0, 0, 0 and so the id 1.
            tiles.resize(byteCount / 4 + 1);
            tiles.back() |= (bits >> bitCount & 0xFF) << (byteCount++ % 4 * 8);
        }
    }
    return tiles;
}

std::vector<std::uint32_t> readTiles(pugi::xml_node data) {
    const std::string_view encoding = data.attribute("encoding").value();
    if (encoding == "csv") {
        return decodeCsv(data.child_value());
    }
    if (encoding == "base64" && !data.attribute("compression")) {
        return decodeBase64(data.child_value());
    }
    // Compressed data and other encodings end here, and an empty list cannot match a layer of at
    // least one tile.
    return {};
}

// A tileset that merely names another file has no tile size here, so isSound refuses its map.
TilesetInfo readTileset(pugi::xml_node node, const std::string& mapPath) {
    const std::string image = node.child("image").attribute("source").value();
    std::string path = FileUtils::fullPathFromRelativeFile(image, mapPath);
    if (!FileUtils::getInstance()->isFileExist(path)) {
        // A downloaded map may draw on a packaged picture.
        const std::string found = FileUtils::getInstance()->fullPathForFilename(image);
        path = found.empty() ? path : found;
    }
    // Spacing and margin are clamped so that a negative spacing cannot bring the tile step in
    // TileLayer down to zero, nor a huge value overflow its sums.
    return {.name = node.attribute("name").value(),
            .firstGid = node.attribute("firstgid").as_uint(1),
            .sourceImage = path,
            .tileWidth = node.attribute("tilewidth").as_int(),
            .tileHeight = node.attribute("tileheight").as_int(),
            .spacing = std::clamp(node.attribute("spacing").as_int(), 0, maxExtent),
            .margin = std::clamp(node.attribute("margin").as_int(), 0, maxExtent)};
}

TileLayerInfo readLayer(pugi::xml_node node, const TileMapInfo& map) {
    return {.name = node.attribute("name").value(),
            .width = node.attribute("width").as_int(map.width),
            .height = node.attribute("height").as_int(map.height),
            .visible = node.attribute("visible").as_bool(true),
            .opacity = std::clamp(floatAttribute(node, "opacity", "1"), 0.0f, 1.0f),
            .tiles = readTiles(node.child("data")),
            .properties = readProperties(node)};
}

// In a map 320 high, a shape at y 64 with height 32 has its bottom at 96 and is stored with y 224.
// A tile object at the same y has its bottom at 64 and gets 256.
ValueMap readObject(pugi::xml_node node, float mapHeight) {
    const float height = floatAttribute(node, "height");
    // The file's y grows downwards, to the top of a shape but to the bottom of a tile.
    const float bottom = floatAttribute(node, "y") + (node.attribute("gid") ? 0 : height);
    ValueMap object = readProperties(node);
    object.insert({{"name", node.attribute("name").value()},
                   {"type", node.attribute("type").value()},
                   {"x", floatAttribute(node, "x")},
                   {"y", mapHeight - bottom},
                   {"width", floatAttribute(node, "width")},
                   {"height", height}});
    return object;
}

TileObjectGroup readObjectGroup(pugi::xml_node node, const TileMapInfo& map) {
    TileObjectGroup group{node.attribute("name").value(), {}, readProperties(node)};
    for (const auto object : node.children("object")) {
        // The product is taken in float because the map's extents are unchecked at this point and
        // could overflow an int.
        group.objects.push_back(readObject(object, static_cast<float>(map.height) * map.tileHeight));
    }
    return group;
}

TileMapInfo readMap(pugi::xml_node node, const std::string& path) {
    TileMapInfo map;
    map.width = node.attribute("width").as_int();
    map.height = node.attribute("height").as_int();
    map.tileWidth = node.attribute("tilewidth").as_int();
    map.tileHeight = node.attribute("tileheight").as_int();
    map.properties = readProperties(node);
    for (const auto tileset : node.children("tileset")) {
        map.tilesets.push_back(readTileset(tileset, path));
    }
    // TileLayer finds an id's tileset by binary search on the first id, so it depends on this
    // order.
    std::ranges::sort(map.tilesets, {}, &TilesetInfo::firstGid);
    for (const auto layer : node.children("layer")) {
        map.layers.push_back(readLayer(layer, map));
    }
    for (const auto group : node.children("objectgroup")) {
        map.objectGroups.push_back(readObjectGroup(group, map));
    }
    return map;
}

bool isSound(const TileMapInfo& map) {
    const auto hasTileSize = [](const auto& part) {
        return isSaneExtent(part.tileWidth) && isSaneExtent(part.tileHeight);
    };
    const auto isComplete = [](const TileLayerInfo& layer) {
        return isSaneExtent(layer.width) && isSaneExtent(layer.height) &&
               std::ssize(layer.tiles) == layer.width * layer.height;
    };
    // One bad tileset or layer refuses the whole map, even when that layer is hidden. A map
    // without layers passes.
    return isSaneExtent(map.width) && isSaneExtent(map.height) && hasTileSize(map) &&
           std::ranges::all_of(map.tilesets, hasTileSize) && std::ranges::all_of(map.layers, isComplete);
}

} // namespace

const ValueMap& TileObjectGroup::getObject(std::string_view objectName) const {
    const auto found =
        std::ranges::find_if(objects, [&](const ValueMap& object) { return object.getString("name") == objectName; });
    // The reference points into this group when the name is found, so it must not outlive the
    // group's objects.
    return found == objects.end() ? Value::null.asValueMap() : *found;
}

std::optional<TileMapInfo> TileMapInfo::load(const std::string& file) {
    const auto text = FileUtils::getInstance()->readContent(file);
    if (!text) {
        return std::nullopt;
    }
    pugi::xml_document document;
    if (document.load_buffer(text->data(), text->size())) {
        // A document without a map element gives a null node, whose sizes read as 0 and fail the
        // check.
        TileMapInfo map = readMap(document.child("map"), FileUtils::getInstance()->fullPathForFilename(file));
        if (isSound(map)) {
            return map;
        }
    }
    sys::Report::warning(file + ": not a readable tile map");
    return std::nullopt;
}

} // namespace engine
