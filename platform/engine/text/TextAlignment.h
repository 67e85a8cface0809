/*
 * The values 0, 1 and 2 are halved into shares of spare room, so their order matters.
 */
#pragma once

namespace engine {

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };

} // namespace engine
