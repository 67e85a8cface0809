/*
 * Converts the raw value of a scene property into the types that node setters take. Points may be
 * relative to the parent's size, and missing list elements read as null values.
 */
#include "engine/scenefile/SceneProperty.h"

#include <algorithm>

namespace engine {
namespace {

/// A number, or a text such as "100%-20".
float coordinate(const Value& value, float parentExtent) {
    if (!value.isString()) {
        return value.asFloat();
    }
    const std::string text = value.asString();
    const auto percent = text.find('%');
    if (percent == text.npos) {
        return value.asFloat();
    }
    // "100%-20" with a parent extent of 480 gives 100 * 480 / 100 = 480, plus the -20 after the
    // sign, so 460.
    return value.asFloat() * parentExtent / 100 + Value(text.substr(percent + 1)).asFloat();
}

std::uint8_t byteOf(const Value& value) {
    // Clamps before the cast, which would otherwise wrap: 256 would turn into 0.
    return static_cast<std::uint8_t>(std::clamp<int>(value.asInt(), 0, OPAQUE));
}

} // namespace

ControlState SceneProperty::state() const {
    // The state follows the bar as a number: "title|2" gives the state with value 2.
    const auto bar = name.find('|');
    return bar == name.npos ? ControlState::Normal : static_cast<ControlState>(Value(name.substr(bar + 1)).asInt());
}

const Value& SceneProperty::element(std::size_t index) const {
    const ValueVector& elements = value.asValueVector();
    return index < elements.size() ? elements[index] : Value::null;
}

Vec2 SceneProperty::asPoint() const {
    // A value that is no list serves both axes, with percentages taken from the width for x and
    // the height for y.
    return {coordinate(value.isVector() ? element(0) : value, parentSize.width),
            coordinate(value.isVector() ? element(1) : value, parentSize.height)};
}

Color3B SceneProperty::asColor() const {
    return {byteOf(element(0)), byteOf(element(1)), byteOf(element(2))};
}

std::uint8_t SceneProperty::asByte() const {
    return byteOf(value);
}

BlendFunc SceneProperty::asBlendFunc() const {
    return {static_cast<BlendFactor>(element(0).asInt()), static_cast<BlendFactor>(element(1).asInt())};
}

} // namespace engine
