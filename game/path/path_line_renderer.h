/*
 * Declares the hint drawer that works with two line renderers and keeps a length for each, so that
 * the texture's scale can follow the line.
 */
#pragma once

#include "game/path/path_line_drawer.h"

namespace tl {

class LineRenderer;

/// Draws a hint as two lines whose textures run toward the exit.
class PathLineRenderer : public PathLineDrawer {
 public:
  Ref<LineRenderer> reachedLine, goalLine;

  void Clear() override;
  void DrawHint(const CellPath& reached, const CellPath& toGoal) override;

  /// In cells.
  int ReachedLength() const { return Mathf::ToInt(reachedLength); }
  int GoalLength() const { return Mathf::ToInt(goalLength); }
  // Changes only the length used for the texture's scale. The drawn points stay, and the next
  // completed `DrawHint` overwrites the value.
  void SetReachedLength(float length) { reachedLength = length; }
  void SetGoalLength(float length) { goalLength = length; }

  static void SetPositions(const CellPath& points, const Ref<LineRenderer>& line);
  static void SetCount(const Ref<LineRenderer>& line, int count);

  static void Describe(Type<PathLineRenderer>& type);

 protected:
  void Start() override;
  void AnimateStep() override;

 private:
  float reachedLength = 0, goalLength = 0;
};

}  // namespace tl
