/*
 * Turns a list of points into a triangle band. The path is first cleared of repeated points and
 * measured, since width, colour and u all depend on the fraction of the length travelled. A ladder
 * then walks it: an end, a bend at each inner point, and the other end. Each step sets the present
 * point before it adds rungs, and every rung is two vertices, left then right.
 */
#include "engine/render/stroke.h"

#include <algorithm>

namespace tl {
namespace {

constexpr float kArcStep = Mathf::kPi / 12;  // radians

Vector2 LeftOf(Vector2 direction) { return {-direction.y, direction.x}; }

Vector2 Turned(Vector2 vector, float radians) {
  return vector * std::cos(radians) + LeftOf(vector) * std::sin(radians);
}

/// Lays the band down as a ladder: each rung is joined to the one before it.
class Ladder {
 public:
  Ladder(const Stroke& stroke, Mesh& mesh, float length)
      : stroke_(stroke), mesh_(mesh), length_(length), first_(mesh.vertices.size()) {}

  void MoveTo(Vector3 point, float travelled) {
    point_ = point;
    along_ = travelled / length_;
    radius_ = Mathf::Lerp(stroke_.startWidth, stroke_.endWidth, along_) / 2;
  }

  /// `outward` is 1 at the end of the band and -1 at its start.
  void End(Vector2 direction, float outward) {
    // A quarter circle in steps of 15 degrees makes 6 steps. Without round caps there is one rung,
    // at angle 0 and full width.
    const int steps = stroke_.roundCaps ? Mathf::RoundToInt(Mathf::kPi / 2 / kArcStep) : 0;
    for (int i = 0; i <= steps; ++i) {
      // The start runs from the tip to full width and the far end the other way, so rungs always
      // advance along the band.
      const float angle = static_cast<float>(outward > 0 ? i : steps - i) * kArcStep;
      const Vector2 ahead = direction * (outward * std::sin(angle));
      const Vector2 side = LeftOf(direction) * std::cos(angle);
      Rung(ahead + side, ahead - side, direction);
    }
  }

  /// `room` is how far the inner corner may reach back along either leg.
  void Bend(Vector2 in, Vector2 out, float room) {
    // Signed: positive for a turn to the left, whose inner side is then the left one.
    const float turn = std::atan2(Dot(LeftOf(in), out), Dot(in, out));
    const float side = Mathf::Sign(turn);
    // In radii. A right angle gives tan(45°) = 1, so the inner corner lies one radius back along
    // each leg, unless the room is less.
    const float back = std::min(std::abs(std::tan(turn / 2)), radius_ > 0 ? room / radius_ : 0);
    // hypot(1, tan(a)) equals 1 / cos(a), the distance to a mitred corner: about 1.41 radii for a
    // right angle.
    const Vector2 inner = Turned(LeftOf(in), turn / 2) * (side * std::hypot(1.0f, back));

    // Square rungs on both sides of the bend keep the texture of the legs from shearing.
    Rung(LeftOf(in) - in * back, -LeftOf(in) - in * back, in);
    const int steps = Mathf::CeilToInt(std::abs(turn) / kArcStep);
    // The inner vertex stays put while the outer one sweeps the arc. A straight join has no steps,
    // and the one rung above serves both legs.
    for (int i = 0; steps > 0 && i <= steps; ++i) {
      const float part = static_cast<float>(i) / static_cast<float>(steps);
      const Vector2 outer = Turned(LeftOf(in), turn * part) * -side;
      const float shift = back * (part - 0.5f);
      Add(side > 0 ? inner : outer, shift, 1);
      Add(side > 0 ? outer : inner, shift, 0);
      Join();
    }
    if (steps > 0) Rung(LeftOf(out) + out * back, -LeftOf(out) + out * back, out);
  }

 private:
  /// Offsets are in radii from the present point.
  void Rung(Vector2 left, Vector2 right, Vector2 direction) {
    Add(left, Dot(left, direction), 1);
    Add(right, Dot(right, direction), 0);
    Join();
  }

  void Add(Vector2 offset, float ahead, float v) {
    const float u = along_ + ahead * radius_ / length_;
    mesh_.vertices.push_back({point_ + offset * radius_,
                              {u, v},
                              Color32::From(Lerp(stroke_.startColor, stroke_.endColor, u))});
  }

  void Join() {
    // Two rungs are needed for a quad. Counting from the mesh's size at the start keeps the band
    // from being joined to what was there before.
    if (mesh_.vertices.size() < first_ + 4) return;
    const auto at = static_cast<std::uint32_t>(mesh_.vertices.size() - 4);
    mesh_.indices.insert(mesh_.indices.end(), {at, at + 1, at + 2, at + 2, at + 1, at + 3});
  }

  const Stroke& stroke_;
  Mesh& mesh_;
  float length_;
  std::size_t first_;
  Vector3 point_;
  float along_ = 0, radius_ = 0;
};

}  // namespace

void Stroke::AppendMesh(Mesh& mesh) const {
  std::vector<Vector3> path;
  float length = 0;
  for (const Vector3& point : points) {
    // A leg without length has no direction to normalise. Points that differ only in z count as
    // repeated too.
    if (!path.empty() && path.back().XY() == point.XY()) continue;
    if (!path.empty()) length += Distance(path.back().XY(), point.XY());
    path.push_back(point);
  }
  if (path.size() < 2) return;

  Ladder ladder(*this, mesh, length);
  Vector2 leg = (path[1] - path[0]).XY();
  ladder.MoveTo(path[0], 0);
  ladder.End(Normalized(leg), -1);
  float travelled = 0;
  for (std::size_t i = 1; i + 1 < path.size(); ++i) {
    const Vector2 next = (path[i + 1] - path[i]).XY();
    ladder.MoveTo(path[i], travelled += leg.Magnitude());
    // Half the shorter leg, so that the bends at both ends of a leg cannot reach past each other.
    ladder.Bend(Normalized(leg), Normalized(next), std::min(leg.Magnitude(), next.Magnitude()) / 2);
    leg = next;
  }
  ladder.MoveTo(path.back(), length);
  ladder.End(Normalized(leg), 1);
}

}  // namespace tl
