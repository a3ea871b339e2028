/*
 * Collects messages in a list shared by the whole program and draws them in a box. Log and Clear
 * are static and work without any overlay in the scene, so messages logged earlier appear once one
 * is shown. Awake settles the box's place and width in pixels, and OnGUI derives its height from
 * the number of messages.
 */
#include "uikit/widgets/gui_text_overlay.h"

#include <cstdio>

#include "engine/core/describe.h"
#include "engine/core/screen.h"
#include "engine/core/strings.h"
#include "engine/text/font.h"
#include "engine/text/gui.h"

namespace tl {

REGISTER_TYPE(GuiTextOverlay, MonoBehaviour);

namespace {

constexpr std::size_t kMaxMessages = 16;
constexpr float kPadding = 6;  // pixels

int PercentOf(float percent, int pixels) {
  return Mathf::ToInt(percent * static_cast<float>(pixels) / 100);
}

}  // namespace

void GuiTextOverlay::Describe(Type<GuiTextOverlay>& type) {
  type.Field("fontSize", &GuiTextOverlay::fontSize)
      .Field("left", &GuiTextOverlay::left)
      .Field("top", &GuiTextOverlay::top)
      .Field("marginPercent", &GuiTextOverlay::marginPercent)
      .Field("boxWidth", &GuiTextOverlay::boxWidth)
      .Field("topPercent", &GuiTextOverlay::topPercent)
      .Field("leftPercent", &GuiTextOverlay::leftPercent)
      .Field("widthPercent", &GuiTextOverlay::widthPercent)
      .Method("Log", &GuiTextOverlay::Log)
      .Method("Clear", &GuiTextOverlay::Clear);
}

void GuiTextOverlay::Log(std::string_view message) {
  if (message.empty()) return;
  // The pair is replaced first, so that it becomes a single space; the other order would leave a
  // stray carriage return.
  const std::string line = ReplaceAll(ReplaceAll(message, "\r\n", " "), "\n", " ");
  std::puts(("[overlay] " + line).c_str());
  messages->push_back(line);
  // Each call adds one message, so dropping one is enough to stay within the limit.
  if (messages->size() > kMaxMessages) messages->erase(messages->begin());
}

void GuiTextOverlay::Awake() {
  gameObject->SetActive(false);
  const int width = Screen::Width(), height = Screen::Height();
  const int marginX = PercentOf(marginPercent, width), marginY = PercentOf(marginPercent, height);
  // The margin counts only together with a percentage; a position given in pixels is used as it
  // stands.
  if (topPercent != 0) top = marginY + PercentOf(topPercent, height);
  if (leftPercent != 0) left = marginX + PercentOf(leftPercent, width);
  // Needs the settled left. Without a percentage the box leaves the same gap on both sides: 1920
  // wide with left at 70 gives 1780. With a 5 percent margin and a width of 50 percent it is half
  // of 1920 - 192, or 864.
  boxWidth = widthPercent != 0 ? PercentOf(widthPercent, width - 2 * marginX) : width - 2 * left;
}

void GuiTextOverlay::OnGUI() {
  // This is a reference into the skin, so the changes below stay there for other users of the
  // label style.
  GUIStyle& style = GUI::Skin().GetStyle("label");
  style.fontSize = static_cast<float>(fontSize);
  style.alignment = TextAnchor::UpperLeft;
  style.wordWrap = false;
  style.richText = false;
  style.font = Resources::Load<Font>("fonts/english");

  std::string text;
  for (const std::string& message : Messages()) text += " " + message + "\n";
  // Counts one line per message, which holds because Log removes line breaks and word wrap is off.
  // The style has to be set up before its line height is read.
  const float height = static_cast<float>(Messages().size()) * style.LineHeight() + kPadding;
  const Rect box{static_cast<float>(left), static_cast<float>(top), static_cast<float>(boxWidth),
                 height};
  GUI::Box(box, "");
  GUI::Label(box, text, style);
}

}  // namespace tl
