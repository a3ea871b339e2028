#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/static.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

class Button;
class LevelPreview;
class Text;

/// Lists the level files on the disk, and shows the chosen one in the preview.
class LevelBrowser : public MonoBehaviour {
 public:
  Ref<LevelPreview> preview;
  std::vector<std::string> files;
  Ref<Transform> buttonParent;
  Ref<GameObject> buttonPrefab;  // its child "Chosen" is shown for the file that is open
  Ref<Button> reloadButton;
  Ref<Text> status;  // names the open file, and what is wrong with it

  /// Outlives the scene. Empty stands for the first file.
  static inline Static<std::string> selectedPath;

  /// Both start the scene again, which reads everything afresh.
  static void OpenLevel(std::string path);
  static void Reload();

  void AddButton(const std::string& path);
  void LoadSelected();
  /// Reports a failure, and does not throw.
  void Load(const std::string& path);

  static void Describe(Type<LevelBrowser>& type);

 protected:
  void Start() override;
  void Update() override { *listPosition_ = buttonParent->LocalPosition(); }

 private:
  std::string ChosenPath() const;
  void Report(const std::string& path, const std::string& fault);

  /// So that the list stays scrolled as it was when the scene starts again.
  static inline Static<std::optional<Vector3>> listPosition_;
};

}  // namespace tl
