#pragma once

#include "engine/io/Value.h"

#include <memory>
#include <string>
#include <string_view>

/// The bytes of a compiled scene, as docs/scene-format.md lays them out.
namespace engine::SceneData {

/// Null when the bytes are truncated, corrupt or not a scene.
Value decode(std::string_view bytes);
/// The decoded file, kept for later loads. Null, with a report, when it is missing or corrupt.
std::shared_ptr<const ValueMap> load(const std::string& file);

} // namespace engine::SceneData
