#pragma once

#include <string>
#include <vector>

namespace tl {

/// What an editor would call a member of an enumeration, or a field that chooses one.
struct EnumLabelAttribute {
  explicit EnumLabelAttribute(std::string text, std::vector<std::string> more = {})
      : Label(std::move(text)), Extra(std::move(more)) {}

  std::string Label;
  std::vector<std::string> Extra;
};

}  // namespace tl
