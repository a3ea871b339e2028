/*
 * Draws immediate-mode boxes and labels by adding meshes to the list that `Graphics::GuiList`
 * returns. Callers' rectangles run downward from the top of the screen, and `ToScreen` flips them
 * just before they are laid out or drawn. `GUILayout` holds one open area between calls and moves
 * its top down past each label, so `BeginArea` has to come first.
 */
#include "engine/text/gui.h"

#include "engine/core/screen.h"
#include "engine/render/graphics.h"
#include "engine/text/font.h"
#include "engine/text/text_geometry.h"

namespace tl {
namespace {

constexpr Color kBoxColor{0, 0, 0, 0.65f};

Static<GUISkin> skin;
Static<std::optional<Rect>> freeArea;  // what is left of the open area

// On a screen 600 high, an area with y 10 and height 20 comes out at y 570.
Rect ToScreen(const Rect& area) {
  return {area.x, static_cast<float>(Screen::Height()) - area.YMax(), area.width, area.height};
}

}  // namespace

float GUIStyle::LineHeight() const {
  // `lineSpacing` is in hundredths of an em: size 16, `lineHeight` 1.25 and spacing 20 give 16 *
  // 1.45 = 23.2.
  return fontSize * ((font ? font : Font::Default())->lineHeight + lineSpacing / 100);
}

GUIStyle& GUISkin::GetStyle(std::string_view name) {
  if (name == "label") return label;
  if (name == "box") return box;
  throw std::out_of_range("The skin has no style '" + std::string(name) + "'");
}

GUISkin& GUI::Skin() { return *skin; }

void GUI::Label(const Rect& area, std::string_view text, const GUIStyle& style) {
  const TextLayout layout = LayOutText(text, style, ToScreen(area), PivotOf(style.alignment));
  const TextGeometry geometry = TextGeometry::Of(layout, style.textColor);
  ForEachRun(geometry.mesh, geometry.runs, [](const Mesh& run, const AssetRef<Texture>& page) {
    Graphics::GuiList().Add(run, {}, Color::kWhite, {page, Font::GetMaterial()});
  });
}

void GUI::Box(const Rect& area, std::string_view caption) {
  Mesh panel;
  panel.AddQuad(ToScreen(area));
  Graphics::GuiList().Add(panel, {}, kBoxColor, {});
  Label(area, caption, Skin().box);
}

// Areas do not nest: a second call replaces the first area.
void GUILayout::BeginArea(const Rect& area) { *freeArea = area; }

void GUILayout::Label(std::string_view text, const GUIStyle& style) {
  if (!*freeArea) throw std::logic_error("A label is laid out with no area open");
  Rect& area = **freeArea;
  const float height = MeasureText(text, style, area.width).y;
  GUI::Label({area.x, area.y, area.width, height}, text, style);
  area.y += height;
}

void GUILayout::EndArea() { (*freeArea).reset(); }

}  // namespace tl
