#include "game/cards/move_limits.h"

#include <algorithm>

#include "game/board/level_grid.h"

namespace tl {
namespace {

using Mathf::Clamp;
using Mathf::ToInt;

/// From a block's centre to the two lines that it is looked up on.
constexpr float kFlanks[] = {-0.4f, 0.4f};

bool IsHorizontal(Heading heading) { return heading == Heading::Right || heading == Heading::Left; }
int SignOf(Heading heading) { return heading == Heading::Right || heading == Heading::Up ? 1 : -1; }

/// A block as a move sees it: `along` is whole when the block is on a cell, `across` is its centre.
struct Stance {
  float along, across;
};

Stance StanceOf(Vector2 center, Heading heading) {
  return IsHorizontal(heading) ? Stance{center.x - 0.5f, center.y}
                               : Stance{center.y - 0.5f, center.x};
}

/// The cell where the scan along one flank starts. Each heading rounds in a way of its own.
int StartCell(Heading heading, float along, bool firstFlank) {
  const int whole = ToInt(along);
  const float tenths = std::fmod(10 * along, 10.0f);
  if (heading == Heading::Down) return whole;
  if (heading == Heading::Up) return whole + (tenths >= 5);
  if (firstFlank) return whole + (tenths > 5);
  return whole + (heading == Heading::Right && along > static_cast<float>(whole));
}

}  // namespace

float MoveLimits::Limit(Heading heading, float distance) const {
  const int length = IsHorizontal(heading) ? grid_.Width() : grid_.Height();
  const int breadth = IsHorizontal(heading) ? grid_.Height() : grid_.Width();

  int limit = length - 1;
  float toCenter = 0;  // of the block that set the limit, when it has no cell to go
  for (const float flank : kFlanks) {
    for (const Vector2 block : blocks_) {
      const auto [along, across] = StanceOf(block, heading);
      const int start = Clamp(StartCell(heading, along, flank < 0), 0, length - 1);
      const int ahead = FreeRun(heading, start, Clamp(ToInt(across + flank), 0, breadth - 1)) - 1;
      if (ahead < limit || (ahead == limit && heading == Heading::Down)) {
        limit = ahead;
        toCenter = static_cast<float>(start) - along;
      }
    }
  }

  if (limit < 0) return 0;
  const float reach = limit > 0 ? static_cast<float>(SignOf(heading) * limit) : toCenter;
  return SignOf(heading) > 0 ? Clamp(distance, 0.0f, reach) : Clamp(distance, reach, 0.0f);
}

float MoveLimits::StopAtContact(Heading heading, float distance) const {
  const int sign = SignOf(heading);
  float forward = distance * static_cast<float>(sign);
  for (const Vector2 block : blocks_) {
    const auto [along, across] = StanceOf(block, heading);
    const int nearest = ToInt(along + 0.5f);
    for (const float flank : kFlanks) {
      const int last = nearest + sign * FreeRun(heading, nearest + sign, ToInt(across + flank));
      const float room = (static_cast<float>(last) - along) * static_cast<float>(sign);
      forward = std::min(forward, std::max(room, 0.0f));
    }
  }
  return forward * static_cast<float>(sign);
}

int MoveLimits::FreeRun(Heading heading, int along, int across) const {
  for (int run = 0;; ++run, along += SignOf(heading)) {
    const bool blocked = IsHorizontal(heading) ? grid_.IsBlockedFor(along, across, cardId_)
                                               : grid_.IsBlockedFor(across, along, cardId_);
    if (blocked) return run;
  }
}

}  // namespace tl
