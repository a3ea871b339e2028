#pragma once

#include "engine/core/color.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class Scrollbar;

/// Scrolls the texture of its object's renderer.
class PagerBackground : public RuvoBehaviour {
 public:
  void SetOffset(float u, float v);
};

/// Chooses the current level by the position of a row of pages. Whatever moves the row (a swipe,
/// the wheel, the scrollbar), it ends on a whole page once the pointer has let go.
class LevelPager : public RuvoBehaviour {
 public:
  static constexpr int kPageCount = 30;
  static constexpr int kPageUnits = 100;  // page p is at the content's local x of -100 p

  Ref<Scrollbar> mainScrollbar;
  std::vector<Ref<Scrollbar>> followerScrollbars;
  Ref<GameObject> content;
  Ref<PagerBackground> background;  // optional
  Ref<GameObject> playButton;
  Ref<GameObject> previousArrow, nextArrow;  // shown only where there is a page to turn to
  Color32 lockedTint;
  float pageWidth = kPageUnits;  // for the background only

  void Refresh();
  void Snap();
  int CurrentPage() const;
  /// In pages, with the fraction of a swipe.
  float Position() const { return -ContentX() / kPageUnits; }
  void SyncLevelIndex();
  void UpdatePlayButton();
  void UpdateArrows();
  /// Only moves the row.
  void GoToPage(int page);
  /// Chooses the page so many further on, or the one at that end.
  void Turn(int pages);
  void SyncScrollbars();
  void UpdateBackground();
  static void SetButtonState(const Ref<GameObject>& button, bool interactable, Color color);

  static void Describe(Type<LevelPager>& type);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  float ContentX() const;

  float settledX_ = 0;  // where the last refresh left the content
};

/// Turns the pager to the highest unlocked level whenever it is enabled.
class LevelSelectStartup : public RuvoBehaviour {
 public:
  int unlocked = LevelPager::kPageCount - 1;  // as last read
  Ref<LevelPager> pager;

  void Refresh();

  static void Describe(Type<LevelSelectStartup>& type);

 protected:
  void OnEnable() override;
};

}  // namespace tl
