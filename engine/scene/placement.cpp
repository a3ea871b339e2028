/*
 * Applies the placement keys of a node to a transform through its setters, leaving alone whatever
 * has no key. Rotation and scale are shared by both kinds. For a rect the order of the calls
 * matters: general keys come before the specific ones that may override them.
 */
#include "engine/scene/placement.h"

#include "engine/core/codec.h"

namespace tl {
namespace {

void ReadRotationAndScale(const Node& node, Transform& transform) {
  if (const Node* rotation = node.Find("rotation")) {
    // A single number turns about z: 90 means (0, 0, 90).
    transform.SetLocalEulerAngles(rotation->IsScalar() ? Vector3(0, 0, rotation->AsFloat())
                                                       : ReadValue<Vector3>(*rotation));
  }
  if (const Node* scale = node.Find("scale")) {
    Vector3 factors = Vector3::kOne;
    if (scale->IsScalar()) {
      // A single number leaves z at 1, so 2 means (2, 2, 1).
      factors.x = factors.y = scale->AsFloat();
    } else {
      Codec<Vector3>::Read(*scale, factors, ReadContext(true));
    }
    transform.SetLocalScale(factors);
  }
}

}  // namespace

void ReadPlacement(const Node& node, Transform& transform) {
  node.ExpectKeys({"position", "rotation", "scale"});
  if (const Node* position = node.Find("position")) {
    transform.SetLocalPosition(ReadValue<Vector3>(*position));
  }
  ReadRotationAndScale(node, transform);
}

void ReadRectPlacement(const Node& node, RectTransform& rect) {
  node.ExpectKeys({"anchor", "anchorMin", "anchorMax", "pivot", "position", "size", "inset",
                   "rotation", "scale"});
  const auto apply = [&](const char* key, void (RectTransform::*setter)(Vector2)) {
    if (const Node* value = node.Find(key)) (rect.*setter)(ReadValue<Vector2>(*value));
  };
  const Node* inset = node.Find("inset");
  if (inset) {
    // An inset is measured from the parent's edges, so the anchors are first stretched to the full
    // parent. Anchors written in the node still replace these below.
    rect.SetAnchorMin(Vector2::kZero);
    rect.SetAnchorMax(Vector2::kOne);
  }
  // `anchor` sets both corners to one point; `anchorMin` or `anchorMax` can then move either.
  apply("anchor", &RectTransform::SetAnchorMin);
  apply("anchor", &RectTransform::SetAnchorMax);
  apply("anchorMin", &RectTransform::SetAnchorMin);
  apply("anchorMax", &RectTransform::SetAnchorMax);
  apply("pivot", &RectTransform::SetPivot);
  if (inset) {
    const float all = inset->IsScalar() ? inset->AsFloat() : 0;
    const auto sides = inset->IsScalar() ? Vector4{all, all, all, all} : ReadValue<Vector4>(*inset);
    // The max side is negated because its offset points outwards: [1, 2, 3, 4] gives a min offset
    // of (1, 2) and a max offset of (-3, -4).
    rect.SetOffsetMin({sides.x, sides.y});
    rect.SetOffsetMax({-sides.z, -sides.w});
  }
  // Of the two, the one written later holds, so that either can replace a base's other.
  const Node* size = node.Find("size");
  if (size && (!inset || size > inset)) rect.SetSizeDelta(ReadValue<Vector2>(*size));
  if (const Node* value = node.Find("position")) {
    const auto position = ReadValue<Vector3>(*value);
    // Only z is meant as a local position; x and y are passed back unchanged and then set relative
    // to the anchors.
    rect.SetLocalPosition({rect.LocalPosition().XY(), position.z});
    rect.SetAnchoredPosition(position.XY());
  }
  ReadRotationAndScale(node, rect);
}

}  // namespace tl
