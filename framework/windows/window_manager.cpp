/*
 * Loads pages and windows on demand and keeps track of which are shown. Two registries map ids to
 * prefabs and hold the loaded panels; `Init` must fill them before a panel can be asked for by id.
 * Pages switch directly in `ShowPage`, which records the new id at once. Windows take a longer
 * way: `SetWindowShown` only starts the opening or closing, and `WindowStateChanged`, raised at
 * its end, updates `openWindows`, then `topWindowId`, and leads to `WindowChanged`.
 */
#include "framework/windows/window_manager.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "engine/core/debug.h"
#include "engine/scene/prefab.h"
#include "engine/scene/rect_transform.h"
#include "framework/tools/object_tools.h"

namespace tl::WindowManager {

namespace {

void ResetTransform(const Ref<Transform>& transform) {
  if (transform.As<RectTransform>()) return CommonTools::StretchToAnchors(transform);
  // Without a rectangle, the panel goes to the origin of its root.
  transform->SetLocalPosition({});
}

/// The pages, or the windows: their entries, and those loaded so far.
template <class Panel>
class Registry {
 public:
  void Register(const std::vector<WindowEntry>& entries, const std::string& folder,
                const Ref<Transform>& root) {
    folder_ = folder;
    root_ = root;
    for (const WindowEntry& entry : entries) {
      if (entry.id == WindowId::None) Debug::LogError("the panel '{}' has no id", entry.name);
      // `emplace` keeps the first entry and reports a second with the same id. Pages and windows
      // are checked apart, each in its own registry.
      if (entries_.emplace(entry.id, entry).second) continue;
      Debug::LogError("two panels are registered as {}", NameOf(entry.id));
      throw std::invalid_argument("duplicate panel id " + NameOf(entry.id));
    }
  }

  /// A prefab that is saved active must not appear merely because someone asked for it.
  Ref<Panel> Get(WindowId id, bool toShow) {
    if (id == WindowId::None) return nullptr;
    // Loading may run code that asks for further panels; references into a `std::map` stay valid
    // through such insertions. A failed load leaves the slot empty, so the next call tries again.
    Ref<Panel>& panel = loaded_[id];
    if (!panel && (panel = Load(id)) && !toShow) panel->gameObject->SetActive(false);
    return panel;
  }

  const WindowEntry* Entry(WindowId id) const {
    const auto found = entries_.find(id);
    if (found != entries_.end()) return &found->second;
    Debug::LogError("no panel is registered as {}", NameOf(id));
    return nullptr;
  }

 private:
  Ref<Panel> Load(WindowId id) const {
    const WindowEntry* entry = Entry(id);
    if (!entry) return nullptr;
    const std::string path = folder_ + "/" + entry->name;
    const Ref<GameObject> prefab = Prefab::Load(path);
    if (!prefab) {
      Debug::LogError("cannot load the panel {}", path);
      return nullptr;
    }
    const Ref<GameObject> object = CommonTools::InstantiateUnder(prefab, root_);
    ResetTransform(object->transform);
    const Ref<Panel> panel = object->GetComponent<Panel>();
    if (!panel) Debug::LogError("{} has no panel component of the right kind", path);
    return panel;
  }

  Ref<Transform> root_;
  std::string folder_;
  std::map<WindowId, WindowEntry> entries_;
  std::map<WindowId, Ref<Panel>> loaded_;
};

Static<Registry<UIPanel>> pages;
Static<Registry<RuvoWindow>> windows;
Static<WindowId> currentPageId;
Static<WindowId> topWindowId;
Static<std::vector<WindowId>> openWindows;  // oldest first

void AddOpenWindow(WindowId id) {
  if (!IsWindowOpen(id)) openWindows->push_back(id);
}

void RemoveOpenWindow(WindowId id) { std::erase(*openWindows, id); }

// The newest in the list is the top: with `Settings` and then `Notice` open, closing `Notice`
// makes `Settings` the top again. Listeners are told last, so they read both list and top up to
// date.
void UpdateTopWindow() {
  *topWindowId = openWindows->empty() ? WindowId::None : openWindows->back();
  WindowChanged->Raise();
}

void OnWindowStateChanged(WindowId id, bool shown) {
  shown ? AddOpenWindow(id) : RemoveOpenWindow(id);
  UpdateTopWindow();
}

}  // namespace

void Init(const WindowManagerConfig& config) {
  pages->Register(config.pageEntries, config.pageFolder, config.pagesRoot);
  windows->Register(config.windowEntries, config.windowFolder, config.windowsRoot);
  RuvoWindow::WindowStateChanged->Add(&OnWindowStateChanged);
}

void ShowPage(WindowId id, const PanelArgs& args) {
  if (id == *currentPageId) return;
  // The new id is stored before the panels run their hooks, so that these already read it from
  // `CurrentPageId`.
  const WindowId old = std::exchange(*currentPageId, id);
  SetPanelShown(GetOrCreatePage(old), false, args);
  SetPanelShown(pages->Get(*currentPageId, true), true, args);
  PageChanged->Raise(old, id);
}

WindowId CurrentPageId() { return *currentPageId; }
Ref<UIPanel> CurrentPage() { return GetOrCreatePage(CurrentPageId()); }

void OpenWindow(WindowId id, bool closeTop, const PanelArgs& args) {
  // This only begins the closing; with a closing transition the old window is still listed while
  // the new one opens.
  if (closeTop) CloseTopWindow();
  SetWindowShown(id, true, args);
}

void CloseWindow(WindowId id) { SetWindowShown(id, false, {}); }
void CloseTopWindow() { CloseWindow(TopWindowId()); }

void CloseAllWindows() {
  // Works on a copy, because a window without a closing transition leaves `openWindows` during the
  // call.
  for (const WindowId id : std::vector(*openWindows)) CloseWindow(id);
}

void ToggleWindow(WindowId id) { IsWindowOpen(id) ? CloseWindow(id) : OpenWindow(id); }

void SetWindowShown(WindowId id, bool show, const PanelArgs& args) {
  const Ref<RuvoWindow> window = windows->Get(id, show);
  // The window that opens last is drawn last, whichever was loaded first.
  if (window && show && !window->IsOpen()) window->SetSiblingIndex(std::numeric_limits<int>::max());
  SetPanelShown(window, show, args);
}

void SetPanelShown(const Ref<UIPanel>& panel, bool show, const PanelArgs& args) {
  // An empty panel, such as `Get` returns for `None`, is skipped; `args` matter only to `Show`.
  if (panel) show ? panel->Show(args) : panel->Close();
}

bool IsWindowOpen(WindowId id) { return std::ranges::count(*openWindows, id) > 0; }
const std::vector<WindowId>& OpenWindowIds() { return *openWindows; }
WindowId TopWindowId() { return *topWindowId; }
Ref<RuvoWindow> TopWindow() { return GetOrCreateWindow(TopWindowId()); }

const WindowEntry* GetPageEntry(WindowId id) { return pages->Entry(id); }
Ref<UIPanel> GetOrCreatePage(WindowId id) { return pages->Get(id, false); }
Ref<RuvoWindow> GetOrCreateWindow(WindowId id) { return windows->Get(id, false); }

}  // namespace tl::WindowManager
