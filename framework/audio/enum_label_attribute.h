#pragma once

#include <string>
#include <vector>

namespace tl {

/// What an editor would call a member of an enumeration, or a field that chooses one.
struct EnumLabelAttribute {
  explicit EnumLabelAttribute(std::string text, std::vector<std::string> more = {})
      : label(std::move(text)), extra(std::move(more)) {}

  std::string label;
  std::vector<std::string> extra;
};

}  // namespace tl
