#pragma once

#include <cstdint>
#include <string_view>

namespace rules {

// The row a card slot belongs to.
enum class CARDPOSITION : std::int32_t { NONE = 0, UP = 1, DOWN = 2 };

// The kind of a seat: the human player's or a computer opponent's.
enum class PLAYERTYPE : std::int32_t { PLAYER = 0, AI = 1 };

inline std::string_view ToString(PLAYERTYPE type) { return type == PLAYERTYPE::PLAYER ? "PLAYER" : "AI"; }

}  // namespace rules
