#pragma once

#include "framework/behaviour/ruvo_behaviour.h"
#include "game/board/cell_array.h"

namespace tl {

/// The base of what draws a hint: how far the free path reaches, and the way on from there to the
/// exit.
class PathLineDrawer : public RuvoBehaviour {
 public:
  float scrollSpeed = 1;  // texture widths a second
  float tileLength = 10;  // cells to one repeat of the texture

  /// Both leave an empty list as it is.
  static void ExtendStart(CellPath& points, Vector2 offset);
  static void ExtendEnd(CellPath& points, Vector2 offset);

  virtual void Clear() {}
  void ClearLine() { Clear(); }
  /// Either list may be empty.
  virtual void DrawHint(const CellPath& reached, const CellPath& toGoal) = 0;

  virtual void StartAnimation();
  virtual void StopAnimation();
  bool IsAnimating() const { return animating; }
  void SetAnimating(bool value) { animating = value; }

  static void Describe(Type<PathLineDrawer>& type);

 protected:
  /// Once a frame while animating.
  virtual void AnimateStep() {}
  void OnDestroy() override;

 private:
  Coroutine AnimateRoutine();

  bool animating = false;
};

}  // namespace tl
