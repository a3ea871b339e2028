#include "game/board/level_record.h"

#include <fmt/core.h>

#include "engine/core/describe.h"
#include "engine/core/errors.h"

namespace tl {

void LevelRecord::Describe(Type<LevelRecord>& type) {
  type.Field("grid", &LevelRecord::grid)
      .Field("solved", &LevelRecord::solved)
      .Field("cardIds", &LevelRecord::cardIds)
      .Field("cardStates", &LevelRecord::cardStates);
}

std::string LevelRecord::Fault() const {
  if (!grid.empty() && grid.size() != kColumns * kRows) {
    return fmt::format("a board of {} cells, not {}", grid.size(), kColumns * kRows);
  }
  if (cardIds.size() != kCardSlots) {
    return fmt::format("{} card ids, not {}", cardIds.size(), kCardSlots);
  }
  if (cardStates.size() != kCardSlots) {
    return fmt::format("{} flips, not {}", cardStates.size(), kCardSlots);
  }
  const auto odd =
      std::ranges::find_if(cardStates, [](int state) { return state != 0 && state != 1; });
  if (odd != cardStates.end()) return fmt::format("a flip of {}, neither 0 nor 1", *odd);
  return {};
}

std::vector<std::string> LevelRecord::ReadSoundFields(const Node& node) {
  std::vector<std::string> faults;
  for (const Node& field : node.AsMap()) {
    // The others are sound, or as they were, so a fault of the trial is this field's.
    LevelRecord trial = *this;
    Node alone(Node::Kind::Map);
    alone.Set(field.Key(), field);
    std::string fault;
    try {
      Codec<LevelRecord>::Read(alone, trial, ReadContext(false));
      fault = trial.Fault();
    } catch (const DataError& error) {
      fault = error.what();
    }
    if (fault.empty()) {
      *this = std::move(trial);
    } else {
      faults.push_back(fmt::format("'{}' is left out: {}", field.Key(), fault));
    }
  }
  return faults;
}

}  // namespace tl
