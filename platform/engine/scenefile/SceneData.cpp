/*
 * Decodes the bytes of a compiled scene into a tree of values and shares the result between loads.
 * The decoder walks the bytes once, front to back, reading a one-byte tag and then what that tag
 * calls for. A failure anywhere is remembered and voids the whole result, so no half-read scene
 * gets out.
 */
#include "engine/scenefile/SceneData.h"

#include "engine/io/FileUtils.h"
#include "system/Report.h"

#include <bit>
#include <cmath>
#include <unordered_map>

namespace engine::SceneData {
namespace {

constexpr std::string_view magic = "ZVS1";
// Bounds the recursion of readValue, so that deeply nested input fails instead of exhausting the
// stack.
constexpr int maxDepth = 128;

class Decoder {
public:
    explicit Decoder(std::string_view bytes) : m_rest(bytes) {}

    Value readFile() {
        m_failed = take(magic.size()) != magic;
        Value value = readValue(0);
        // Bytes left over after the top value also make the file invalid.
        return m_failed || !m_rest.empty() ? Value() : std::move(value);
    }

private:
    std::string_view take(std::size_t count) {
        // Once set, the failure stays. A short read returns what is left, so callers need no check
        // of their own before using the bytes.
        m_failed = m_failed || count > m_rest.size();
        const std::string_view taken = m_rest.substr(0, count);
        m_rest.remove_prefix(taken.size());
        return taken;
    }

    std::uint32_t readWord() {
        std::uint32_t word = 0;
        int shift = 0;
        for (const unsigned char byte : take(sizeof word)) {
            // The lowest byte comes first: 44, 1, 0, 0 reads as 44 + 256 = 300.
            word |= std::uint32_t{byte} << shift;
            shift += 8;
        }
        return word;
    }

    Value readReal() {
        const auto number = std::bit_cast<float>(readWord());
        // Infinities and NaN are refused here, before they can reach positions or sizes.
        m_failed = m_failed || !std::isfinite(number);
        return number;
    }

    Value readArray(int depth) {
        ValueVector vector;
        // The count comes from the file, so no space is reserved for it. A count far too large
        // stops at the first failed read.
        for (auto left = readWord(); left > 0 && !m_failed; --left) {
            vector.push_back(readValue(depth));
        }
        return vector;
    }

    Value readMap(int depth) {
        ValueMap map;
        for (auto left = readWord(); left > 0 && !m_failed; --left) {
            const std::string key(take(readWord()));
            // When a key occurs twice, the later value wins.
            map[key] = readValue(depth);
        }
        return map;
    }

    Value readValue(int depth) {
        const std::string_view tag = take(1);
        // The failure test must come before front, which is undefined on the empty view that a
        // failed take can return.
        switch (m_failed || depth > maxDepth ? '\0' : tag.front()) {
        case 'T':
            return true;
        case 'F':
            return false;
        case 'I':
            return static_cast<std::int32_t>(readWord());
        case 'R':
            return readReal();
        case 'S':
            return take(readWord());
        case 'A':
            return readArray(depth + 1);
        case 'M':
            return readMap(depth + 1);
        default:
            m_failed = true;
            return {};
        }
    }

    std::string_view m_rest;
    bool m_failed = false;
};

} // namespace

Value decode(std::string_view bytes) {
    Value scene = Decoder(bytes).readFile();
    // A well-formed value is still no scene unless it has a map under "root".
    return scene.asValueMap().get("root").isMap() ? std::move(scene) : Value();
}

std::shared_ptr<const ValueMap> load(const std::string& file) {
    // Keyed by the bytes, so that a download which replaces a file is seen at once.
    static std::unordered_map<std::string, std::shared_ptr<const ValueMap>> decoded;

    const auto bytes = FileUtils::getInstance()->readContent(file);
    if (!bytes) {
        return nullptr;
    }
    // Two files with equal bytes share one decoded scene.
    if (const auto known = decoded.find(*bytes); known != decoded.end()) {
        return known->second;
    }
    Value scene = decode(*bytes);
    if (scene.isNull()) {
        sys::Report::warning(file + ": not a readable scene");
        // Failures are not stored, so a corrupt file is decoded and reported again on the next
        // load.
        return nullptr;
    }
    return decoded[*bytes] = std::make_shared<const ValueMap>(std::move(scene.editValueMap()));
}

} // namespace engine::SceneData
