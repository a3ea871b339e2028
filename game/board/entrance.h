#pragma once

namespace tl {

/// The side that a board's cards slide in from.
enum class Entrance { None = 0, FromRight = 1, FromLeft = 2 };

}  // namespace tl
