/*
 * Makes a window the last of its siblings as it opens, after the base class's own steps.
 */
#include "regulation/windows/regulation_window.h"

#include <limits>

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(RegulationWindow, RuvoWindow);

void RegulationWindow::OnOpening(const PanelArgs& args) {
  RuvoWindow::OnOpening(args);
  SetSiblingIndex(std::numeric_limits<int>::max());
}

}  // namespace tl
