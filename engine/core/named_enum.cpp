/*
 * Parses the text of an enum's declaration into a table and searches it both ways. A value without
 * a name is written as a number, which parsing accepts in turn.
 */
#include "engine/core/named_enum.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/strings.h"

namespace tl {

EnumTable::EnumTable(std::string_view name, std::string_view declaration) : name_(name) {
  int next = 0;
  for (const std::string_view entry : Split(declaration, ',')) {
    const auto sides = Split(entry, '=');
    if (Trim(sides[0]).empty()) continue;  // after a trailing comma
    // An entry without a number follows the one before: "A, B = 5, C" gives 0, 5, 6.
    if (sides.size() > 1) next = TryParseInt(sides[1]).value();
    members_.push_back({std::string(Trim(sides[0])), next++});
  }
}

std::string EnumTable::NameOf(int value) const {
  for (const Member& member : members_) {
    // When members share a value, the one declared first gives the name.
    if (member.value == value) return member.name;
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::TryParse(std::string_view text) const {
  for (const Member& member : members_) {
    if (member.name == Trim(text)) return member.value;
  }
  return TryParseInt(text);
}

int EnumTable::Parse(std::string_view text) const {
  if (const auto value = TryParse(text)) return *value;
  throw std::invalid_argument(fmt::format("'{}' is not a member of {}", text, name_));
}

}  // namespace tl
