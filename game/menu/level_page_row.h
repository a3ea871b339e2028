#pragma once

#include "engine/core/unity_event.h"
#include "game/menu/level_page.h"

namespace tl {

class LevelPager;

/// Needed by the level select: it is the row of level pages that the pager scrolls.
/// What the player sees of the pager: a few pages, used over and over, that glide after its
/// position. A tap on a page at the side turns to it.
class LevelPageRow : public RuvoBehaviour {
 public:
  Ref<LevelPager> pager;
  Ref<GameObject> pagePrefab;      // with a `LevelPage` and a `Button`
  std::vector<LevelCover> covers;  // one for each page
  float spacing = 332;
  float sideScale = 0.75f;
  /// The page in the middle was tapped, and its level is unlocked.
  UnityEvent onChosen;

  static void Describe(Type<LevelPageRow>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  struct Slot {
    Ref<LevelPage> page;
    int levelIndex = -1;
  };

  /// The pages in view show the progress again at the next frame.
  void ShowProgressAgain();
  void Place(int levelIndex);
  void OnTapped(int levelIndex);

  std::vector<Slot> slots_;
  std::optional<float> shown_;  // in pages; none until the first frame after enabling
};

}  // namespace tl
