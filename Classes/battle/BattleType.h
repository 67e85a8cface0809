#pragma once

namespace Battle {

enum class Type { Zone, Tower, Pvp };

} // namespace Battle
