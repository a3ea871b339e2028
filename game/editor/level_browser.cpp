/*
 * Lists the level files as buttons and loads the chosen one into the preview. A click does not
 * load directly: `OpenLevel` stores the path in a static and starts the scene again, and the new
 * `Start` finds the files, makes the buttons and loads what `ChosenPath` names. `selectedPath` and
 * `listPosition_` are the state that survives this.
 */
#include "game/editor/level_browser.h"

#include "engine/assets/resource_file.h"
#include "engine/core/application.h"
#include "engine/core/counted.h"
#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/core/errors.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/tools/file_tools.h"
#include "game/editor/level_draft.h"
#include "game/editor/level_preview.h"

namespace tl {

REGISTER_TYPE(LevelBrowser, MonoBehaviour);

namespace {

constexpr std::size_t kLevelNameLength = 5;  // "lvl01"

/// Without folder or extension.
std::string FileName(const std::string& path) {
  // Without a separator `find_last_of` gives `npos`, and adding 1 wraps it to 0, so the whole name
  // stays.
  const std::string name = path.substr(path.find_last_of("/\\") + 1);
  return name.substr(0, name.rfind('.'));
}

/// So that a trial copy, "try_lvl07", has the pictures of its original.
std::string LevelName(const std::string& path) {
  const std::string name = FileName(path);
  // "try_lvl07" has nine characters, so the cut is at 4. The minimum keeps a shorter name whole
  // instead of wrapping below zero.
  return name.substr(name.size() - std::min(name.size(), kLevelNameLength));
}

}  // namespace

void LevelBrowser::Describe(Type<LevelBrowser>& type) {
  type.Field("preview", &LevelBrowser::preview)
      .Field("buttonParent", &LevelBrowser::buttonParent)
      .Field("buttonPrefab", &LevelBrowser::buttonPrefab)
      .Field("reloadButton", &LevelBrowser::reloadButton)
      .Field("status", &LevelBrowser::status)
      .Method("Reload", &LevelBrowser::Reload);
}

void LevelBrowser::OpenLevel(std::string path) {
  *selectedPath = std::move(path);
  Reload();
}

// The application manager knows only the scenes that it loaded, and a tool runs without it.
void LevelBrowser::Reload() { SceneManager::LoadScene(SceneManager::GetActiveScene().name); }

void LevelBrowser::Start() {
  // Comes before the early return, so the button is also wired when the folder is missing.
  reloadButton->onClick.Add(&LevelBrowser::Reload);

  const std::string& folder = Application::Profile().streamingAssetsPath;
  if (!FileTools::FolderExists(folder)) return Report(folder, "there is no such folder");
  // Has to be filled before the first button, since `ChosenPath` falls back on the first file.
  files = HelperUtils::FindFiles(folder, "*.txt", SearchOption::TopDirectoryOnly);
  Debug::Log("{}", Counted(files.size(), "level file"));
  for (const std::string& path : files) {
    Debug::Write(LogLevel::Info, path);
    AddButton(path);
  }
  Canvas::ForceUpdateCanvases();  // the list cannot be scrolled before it has its height
  // Empty until an `Update` has run, so the first start leaves the list where the scene has it.
  if (*listPosition_) buttonParent->SetLocalPosition(**listPosition_);
  LoadSelected();
}

void LevelBrowser::AddButton(const std::string& path) {
  const Ref<GameObject> button = Instantiate(buttonPrefab, buttonParent);
  button->name = FileName(path);
  button->transform->SetLocalScale(Vector3::kOne);
  button->transform->Find("Chosen")->gameObject->SetActive(path == ChosenPath());
  button->GetComponentInChildren<Text>()->text = button->name;
  button->GetComponent<Button>()->onClick.Add([path] { OpenLevel(path); });
}

std::string LevelBrowser::ChosenPath() const {
  // With no selection and no files this is empty, and nothing is loaded. A selected path is not
  // looked up in `files`; if it is gone, `Load` reports it.
  return selectedPath->empty() && !files.empty() ? files.front() : *selectedPath;
}

void LevelBrowser::LoadSelected() {
  if (const std::string path = ChosenPath(); !path.empty()) Load(path);
}

void LevelBrowser::Load(const std::string& path) {
  try {
    const std::optional<std::string> text = ReadWholeFile(path);
    if (!text) throw DataError("the file is missing, or cannot be read");
    Debug::Write(LogLevel::Info, *text);

    LevelDraft draft = LevelDraft::Read(*text, preview->settings->width, preview->settings->height);
    // `LoadLevel` builds from `grid`, so the cells have to be in place first.
    preview->grid = std::move(draft.cells);
    preview->LoadLevel(LevelName(path));
    preview->SetEnabled(true);
    status->text = FileName(path);
    // A faulty draft is still shown; its fault then replaces the plain name in the status.
    if (!draft.fault.empty()) Report(path, draft.fault);
  } catch (const std::exception& error) {
    Report(path, error.what());
  }
}

void LevelBrowser::Report(const std::string& path, const std::string& fault) {
  Debug::LogError("{}: {}", path, fault);
  status->text = FileName(path) + ": " + fault;
}

}  // namespace tl
