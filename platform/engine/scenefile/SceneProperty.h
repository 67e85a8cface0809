#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/io/Value.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/ControlEvent.h"

#include <string_view>

namespace engine {

class SceneReader;

/// One property of a node being loaded.
struct SceneProperty {
    std::string_view name;
    const Value& value;
    Size parentSize;
    SceneReader& reader;

    /// "title" for "title|2".
    std::string_view baseName() const { return name.substr(0, name.find('|')); }
    /// Highlighted for "title|2"; normal for a name without a state.
    ControlState state() const;

    /// Null past the end of an array.
    const Value& element(std::size_t index) const;
    /// Shares of the parent are worked out; a lone number stands for both coordinates.
    Vec2 asPoint() const;
    Size asSize() const { return Size(asPoint()); }
    Color3B asColor() const;
    std::uint8_t asByte() const;
    BlendFunc asBlendFunc() const;
    std::string sheetName() const { return element(0).asString(); }
    std::string frameName() const { return element(1).asString(); }
};

} // namespace engine
