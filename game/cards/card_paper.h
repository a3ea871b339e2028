#pragma once

#include "engine/core/rect.h"
#include "engine/render/sprite.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

class CardVisual;
class CutPaper;
class Renderer;

/// The look of a card's picture: coloured paper cut to its cells, with a keepsake or a pattern on
/// the front and room for a caption on the back.
class CardPaper : public MonoBehaviour {
 public:
  AssetRef<Sprite> keepsake;
  AssetRef<Sprite> pattern;
  std::vector<Vector2> cells;  // lower-left corners, from the middle of the picture

  Ref<CutPaper> face;    // its descendants are its ornaments
  Ref<CutPaper> stitch;  // an ornament that brightens on the highlight layer
  Ref<Transform> keepsakeSpot;
  Ref<GameObject> flipMark;  // on cards that have a caption
  Ref<CutPaper> back;
  Ref<CutPaper> backRim;

  /// Where the keepsake and the caption go, in local space.
  Rect Room() const;

  static void Describe(Type<CardPaper>& type);

 protected:
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  Ref<CardVisual> visual_;
  std::vector<Ref<Renderer>> ornaments_;
};

}  // namespace tl
