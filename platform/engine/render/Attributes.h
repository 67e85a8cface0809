#pragma once

namespace engine {

/// The locations that every program's attributes are bound to.
enum AttributeLocation : unsigned { POSITION_ATTRIBUTE = 0, COLOR_ATTRIBUTE = 1, TEX_COORD_ATTRIBUTE = 2 };

} // namespace engine
