#include "framework/tools/cell_markers.h"

#include "engine/core/describe.h"

namespace tl {

REGISTER_TYPE(CellMarkerSpawner, MonoBehaviour);
REGISTER_TYPE(CoroutineHost, RuvoBehaviour);

namespace {

Ref<Transform> PlaceOnCell(const Ref<Transform>& original, const Ref<Transform>& parent,
                           Vector2 corner) {
  const Ref<Transform> copy = Instantiate(original);
  copy->SetParent(parent);
  copy->SetLocalPosition(corner + Vector2{0.5f, 0.5f});
  return copy;
}

}  // namespace

void CellMarkerSpawner::Describe(Type<CellMarkerSpawner>& type) {
  type.Field("markerTemplate", &CellMarkerSpawner::markerTemplate)
      .Field("interval", &CellMarkerSpawner::interval);
}

Coroutine CellMarkerSpawner::Run(std::vector<Vector2> points) {
  for (const Vector2 point : points) {
    PlaceOnCell(markerTemplate, transform, point);
    co_yield WaitForSeconds{interval};
  }
}

void CoroutineHost::Describe(Type<CoroutineHost>& type) {
  type.Field("piecePrefabs", &CoroutineHost::piecePrefabs)
      .Field("stepDelay", &CoroutineHost::stepDelay)
      .Method("StopAndClear", &CoroutineHost::StopAndClear);
}

void CoroutineHost::StartWithCallback(std::vector<Vector2> points, const Notification& callback) {
  Completed.Clear();
  Completed.Add(callback);
  StartCoroutine(Run(std::move(points)));
}

void CoroutineHost::StopAndClear() {
  StopAllCoroutines();
  for (const Ref<Transform>& piece : placed) {
    if (piece) Destroy(piece->gameObject);
  }
  placed.clear();
}

int CoroutineHost::TurnCode(Vector2 toPrevious, Vector2 toNext) {
  constexpr Vector2 up = Vector2::kUp, down = Vector2::kDown, left = Vector2::kLeft,
                    right = Vector2::kRight;
  constexpr int kLeftToRight = 7;
  constexpr Vector2 kTurns[][2] = {{up, down},   {up, left},    {up, right},   {down, up},
                                   {down, left}, {down, right}, {left, up},    {left, right},
                                   {left, down}, {right, up},   {right, down}, {right, left}};
  // A path is entered from the left and leaves to the right.
  if (toPrevious == Vector2::kZero) toPrevious = left;
  if (toNext == Vector2::kZero) toNext = right;
  for (int code = 0; code < std::ssize(kTurns); ++code) {
    if (kTurns[code][0] == toPrevious && kTurns[code][1] == toNext) return code;
  }
  return kLeftToRight;
}

Coroutine CoroutineHost::Run(std::vector<Vector2> points) {
  for (std::size_t i = 0; i < points.size(); ++i) {
    const bool isLast = i > 0 && i + 1 == points.size();
    lastPiece = PieceFor(points[i], points[i > 0 ? i - 1 : i], points.at(isLast ? i : i + 1));
    const Ref<Transform> piece = piecePrefabs.at(static_cast<std::size_t>(lastPiece));
    placed.push_back(PlaceOnCell(piece, transform, points[i]));
    co_yield WaitForSeconds{stepDelay};
  }
  Finished.Raise();
  Completed.Raise();
  co_yield NextFrame{};
}

}  // namespace tl
