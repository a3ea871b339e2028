#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/rect.h"
#include "engine/text/text_format.h"

// Immediate-mode boxes and labels, for `OnGUI`. Unlike everywhere else, a rectangle here is in
// pixels from the upper-left corner of the screen, y downward.

namespace tl {

struct GUIStyle : TextFormat {
  TextAnchor alignment = TextAnchor::UpperLeft;
  Color textColor = Color::kWhite;

  GUIStyle() { fontSize = 16; }

  /// From baseline to baseline.
  float LineHeight() const;
};

/// The styles of whatever is drawn without one of its own.
struct GUISkin {
  GUIStyle label, box;

  GUISkin() { box.alignment = TextAnchor::UpperCenter; }

  /// "label" or "box". Throws std::out_of_range for any other name.
  GUIStyle& GetStyle(std::string_view name);
};

namespace GUI {

GUISkin& Skin();

void Label(const Rect& area, std::string_view text, const GUIStyle& style = Skin().label);
/// A dark, see-through panel.
void Box(const Rect& area, std::string_view caption);

}  // namespace GUI

/// Places labels by itself, one below the other.
namespace GUILayout {

void BeginArea(const Rect& area);
/// Throws std::logic_error outside an area.
void Label(std::string_view text, const GUIStyle& style = GUI::Skin().label);
void EndArea();

}  // namespace GUILayout
}  // namespace tl
