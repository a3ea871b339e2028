#pragma once

#include "framework/windows/ruvo_window.h"
#include "framework/windows/window_manager_config.h"

/// Shows pages and windows by id. One page is current; any number of windows are open, and the last
/// to finish opening is the top. Each is loaded when first needed and kept for the run.
namespace tl::WindowManager {

using PageChangedHandler = Listener<WindowId, WindowId>;
using WindowChangedHandler = Listener<>;

/// The old id and the new, once both pages have begun their transitions.
inline Static<Event<WindowId, WindowId>> PageChanged;
/// A window has finished opening or closing.
inline Static<Event<>> WindowChanged;

/// Once, before all else. Throws at an id that one list holds twice.
void Init(const WindowManagerConfig& config);

/// Nothing for the current page. `None` leaves no page shown.
void ShowPage(WindowId id, const PanelArgs& args = {});
WindowId CurrentPageId();
Ref<UIPanel> CurrentPage();

void OpenWindow(WindowId id, bool closeTop = false, const PanelArgs& args = {});
void CloseWindow(WindowId id);
void CloseTopWindow();
/// Oldest first.
void CloseAllWindows();
void ToggleWindow(WindowId id);
void SetWindowShown(WindowId id, bool show, const PanelArgs& args);
void SetPanelShown(const Ref<UIPanel>& panel, bool show, const PanelArgs& args);

/// A window counts from the end of its opening to the end of its closing.
bool IsWindowOpen(WindowId id);
const std::vector<WindowId>& OpenWindowIds();
WindowId TopWindowId();
Ref<RuvoWindow> TopWindow();

/// None, with an error in the log, for an id that is not registered.
const WindowEntry* GetPageEntry(WindowId id);

/// False for `None`; also, with an error in the log, when the entry, the prefab or its panel
/// component is missing. One that is loaded here stays hidden until it is shown.
Ref<UIPanel> GetOrCreatePage(WindowId id);
Ref<RuvoWindow> GetOrCreateWindow(WindowId id);

}  // namespace tl::WindowManager
