#pragma once

#include "engine/assets/asset_ref.h"
#include "engine/core/color.h"
#include "framework/behaviour/ruvo_behaviour.h"

namespace tl {

class Image;
class Text;
struct Sprite;

/// How the pager pictures a level.
struct LevelCover {
  AssetRef<Sprite> keepsake;
  Color paper;

  static void Describe(Type<LevelCover>& type);
};

/// Needed by the level select, whose pager shows a page for each level.
/// One card of the pager: a level's year and number, with its keepsake or a lock.
class LevelPage : public RuvoBehaviour {
 public:
  Ref<Image> paper;
  Ref<Image> keepsake;
  Ref<Text> year;
  Ref<Text> number;
  Ref<GameObject> lock;
  Ref<GameObject> solvedMark;
  Color lockedPaper;

  void Show(int levelIndex, const LevelCover& cover);

  static void Describe(Type<LevelPage>& type);
};

}  // namespace tl
