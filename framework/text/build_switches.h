#pragma once

#include <array>
#include <string_view>

/// What a build of the game can choose.
namespace tl::BuildSwitches {

/// The localisation table has one column of texts, not one for each language.
inline constexpr bool SingleTextColumn = true;

inline constexpr std::array<std::string_view, 1> Names{"2"};
bool Contains(std::string_view name);

bool IosMode();
void SetIosMode(bool on);

}  // namespace tl::BuildSwitches
