/*
 * Turns property-list XML into Value trees and back by way of a pugixml document. When reading,
 * readValue picks the conversion by element name and recurses through readDictionary and
 * readArray; null is the failure signal, and one unreadable element makes the whole result null.
 * Writing mirrors this, with writeValue choosing by type.
 */
#include "engine/io/PropertyList.h"

#include <pugixml.hpp>
#include <sstream>

namespace engine::PropertyList {
namespace {

// Bounds the recursion, and so the stack. The root has depth 0, so a value inside 128 containers
// is read, while one inside 129 fails the whole parse.
constexpr int maxDepth = 128;

Value readValue(pugi::xml_node node, int depth);

// Steps over comments and stray text. At the end it returns an empty node, which stops the loops
// below.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) {
        node = node.next_sibling();
    }
    return node;
}

Value readDictionary(pugi::xml_node node, int depth) {
    ValueMap map;
    // Children are taken in pairs. A last key without a partner gives an empty entry, which reads
    // as null and is refused.
    for (auto key = elementFrom(node.first_child()); key;) {
        const auto entry = elementFrom(key.next_sibling());
        Value value = readValue(entry, depth);
        if (std::string_view(key.name()) != "key" || value.isNull()) {
            return {};
        }
        // When a key occurs twice, the later value wins.
        map.insert_or_assign(key.child_value(), std::move(value));
        key = elementFrom(entry.next_sibling());
    }
    return map;
}

Value readArray(pugi::xml_node node, int depth) {
    ValueVector vector;
    for (auto item = elementFrom(node.first_child()); item; item = elementFrom(item.next_sibling())) {
        vector.push_back(readValue(item, depth));
        if (vector.back().isNull()) {
            return {};
        }
    }
    return vector;
}

Value readValue(pugi::xml_node node, int depth) {
    const std::string_view kind = node.name();
    if (depth > maxDepth) {
        return {};
    }
    if (kind == "dict") {
        return readDictionary(node, depth + 1);
    }
    if (kind == "array") {
        return readArray(node, depth + 1);
    }
    // Dates and data stay undecoded text, so they are written back as string elements. An empty
    // element gives an empty string, not a failure.
    if (kind == "string" || kind == "date" || kind == "data") {
        return node.child_value();
    }
    if (kind == "integer") {
        // Converts loosely: "12abc" gives 12 and an empty element 0, without failing the parse.
        return Value(node.child_value()).asInt64();
    }
    if (kind == "real") {
        return Value(node.child_value()).asDouble();
    }
    if (kind == "true" || kind == "false") {
        return kind == "true";
    }
    return {};
}

void writeValue(pugi::xml_node parent, const Value& value);

void writeText(pugi::xml_node parent, const char* kind, const std::string& text) {
    parent.append_child(kind).text().set(text.c_str());
}

void writeDictionary(pugi::xml_node parent, const ValueMap& map) {
    const auto node = parent.append_child("dict");
    for (const auto& [key, value] : map) {
        // Key and value are skipped together, as a key without a value would make readDictionary
        // refuse the file.
        if (!value.isNull()) {
            writeText(node, "key", key);
            writeValue(node, value);
        }
    }
}

void writeArray(pugi::xml_node parent, const ValueVector& vector) {
    const auto node = parent.append_child("array");
    for (const Value& value : vector) {
        // A null element writes nothing, so the ones after it move up by one index.
        writeValue(node, value);
    }
}

void writeValue(pugi::xml_node parent, const Value& value) {
    switch (value.getType()) {
    case Value::Type::Null:
        break;
    case Value::Type::Bool:
        parent.append_child(value.asBool() ? "true" : "false");
        break;
    case Value::Type::Integer:
        writeText(parent, "integer", value.asString());
        break;
    case Value::Type::Real:
        writeText(parent, "real", value.asString());
        break;
    case Value::Type::String:
        writeText(parent, "string", value.asString());
        break;
    case Value::Type::Vector:
        writeArray(parent, value.asValueVector());
        break;
    case Value::Type::Map:
        writeDictionary(parent, value.asValueMap());
        break;
    }
}

} // namespace

Value parse(std::string_view text) {
    // Line ends and a string made only of spaces must come back as they were written.
    constexpr unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) {
        return {};
    }
    // Without a plist element these lookups yield empty nodes, and the result is null.
    return readValue(elementFrom(document.child("plist").first_child()), 0);
}

ValueMap parseMap(std::string_view text) {
    // editValueMap turns a null or differently typed root into an empty map.
    return std::move(parse(text).editValueMap());
}

std::string write(const ValueMap& root) {
    pugi::xml_document document;
    auto list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    writeDictionary(list, root);

    std::ostringstream text;
    text << xmlDeclaration << '\n';
    // The declaration is already in the stream, so pugixml must not add its own.
    document.save(text, "\t", pugi::format_default | pugi::format_no_declaration, pugi::encoding_utf8);
    return text.str();
}

} // namespace engine::PropertyList
