#include "framework/tools/debug_console.h"

#include <fmt/core.h>

#include "engine/core/describe.h"
#include "engine/services/date_time.h"
#include "engine/text/tmp_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"

namespace tl {

REGISTER_TYPE(DebugConsole, MonoBehaviour);

void DebugConsole::Describe(Type<DebugConsole>& type) {
  type.Field("input", &DebugConsole::input)
      .Field("log", &DebugConsole::log)
      .Field("scroll", &DebugConsole::scroll);
}

void DebugConsole::OnEnable() { input->onSubmit.Add(this, &DebugConsole::OnSubmit); }

void DebugConsole::OnDisable() {
  if (input) input->onSubmit.Remove(this, &DebugConsole::OnSubmit);
}

void DebugConsole::OnSubmit(std::string line) {
  input->text.clear();
  const DateTime now = DateTime::Now();
  log->text +=
      fmt::format("[{:02}:{:02}:{:02}] {}\n", now.Hour(), now.Minute(), now.Second(), line);
  input->ActivateInputField();
  Canvas::ForceUpdateCanvases();  // so that the bottom is that of the longer log
  scroll->SetVerticalNormalizedPosition(0);
}

}  // namespace tl
