#pragma once

#include <vector>

#include "engine/core/event.h"
#include "framework/behaviour/ruvo_behaviour.h"

// Two ways to lay markers along the cells of a path, one after another. A point is a cell's
// lower-left corner in the component's own space.

namespace tl {

/// Lays the same marker on every cell.
class CellMarkerSpawner : public MonoBehaviour {
 public:
  Ref<Transform> markerTemplate;
  float interval = 0.05f;  // seconds of game time

  void Spawn(std::vector<Vector2> points) { StartCoroutine(Run(std::move(points))); }

  static void Describe(Type<CellMarkerSpawner>& type);

 private:
  Coroutine Run(std::vector<Vector2> points);
};

/// Lays on each cell the piece that fits the turn that the path makes there.
class CoroutineHost : public RuvoBehaviour {
 public:
  using Notification = Listener<>;

  /// Raised in this order when a run has placed its last piece.
  Event<> Finished;
  Event<> Completed;

  int lastPiece = 0;
  std::vector<Ref<Transform>> piecePrefabs;  // twelve, indexed by `TurnCode`
  float stepDelay = 0.05f;                   // seconds of game time
  std::vector<Ref<Transform>> placed;

  /// `callback` replaces the listeners of `Completed`. A path has two points or more, or none.
  void StartWithCallback(std::vector<Vector2> points, const Notification& callback);
  /// Raises nothing.
  void StopAndClear();

  /// From the unit directions toward the previous and the next point, zero where there is none.
  static int TurnCode(Vector2 toPrevious, Vector2 toNext);
  static int PieceFor(Vector2 point, Vector2 previous, Vector2 next) {
    return TurnCode(previous - point, next - point);
  }

  static void Describe(Type<CoroutineHost>& type);

 private:
  Coroutine Run(std::vector<Vector2> points);
};

}  // namespace tl
