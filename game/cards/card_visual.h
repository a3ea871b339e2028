#pragma once

#include <array>

#include "engine/core/color.h"
#include "engine/core/event.h"
#include "engine/scene/mono_behaviour.h"
#include "framework/text/text_label.h"

namespace tl {

class BoardInput;
class Renderer;
class SoundPlayer;
class SpineAnimationImplementation;

/// The picture of a card. While the board is in play it carries the input that drags the card; once
/// the board is solved, a tap flips it to its caption, or wobbles it if it has none.
class CardVisual : public MonoBehaviour {
 public:
  static constexpr int kFront = 0, kFlipped = 1;

  std::string cardId;
  std::string name;             // the caption's key; empty: it cannot be flipped
  float width = 1, height = 1;  // cells
  int scalePercent = 100;
  Ref<Renderer> fadeTarget;
  Color tint{0.443f, 0.624f, 0.408f, 1};
  int highlight = 0;
  Ref<SpineAnimationImplementation> skeleton;
  Ref<GameObject> frontObject;
  Ref<BoardInput> boardInput;
  TextLabel label;
  int flipState = kFront;

  /// A tap has changed `flipState`.
  Event<> Flipped;

  /// Throws when `cardId` is no integer.
  int Id() const;
  bool IsFlippable() const { return !name.empty(); }
  const std::string& Name() const { return name; }
  void SetName(std::string key) { name = std::move(key); }

  /// Gives a prefab the shape and the size of these cells of a board.
  void CutTo(std::vector<Vector2> cells);
  /// Takes the size from the first sprite of the picture instead, in whole cells.
  void GetSize();

  void SetHighlight(int value);
  void PlayWinFade();
  void PlayWinAnimation();

  void SetupClick(bool flippable);
  /// Ends dragging and begins tapping.
  void ResetClick();
  void RemoveInput();

  void ToggleFlip();
  void LoadFromSave(int levelIndex);

  static void Describe(Type<CardVisual>& type);

 protected:
  void Awake() override { CreateLabel(); }
  void Start() override { Init(); }
  void OnDestroy() override { ReleaseLabel(); }

 private:
  enum Sound { kFlipSound, kPickSound, kLandSound, kFailSound, kSoundCount };

  void Init();
  void LoadSound(Sound slot, const char* path);
  void CreateLabel();
  void ReleaseLabel();
  void EnsureCollider();
  void OnFlipTap();
  void OnWobbleTap();

  std::array<Ref<SoundPlayer>, kSoundCount> sounds;
  /// Held so that they stay loaded for the first tap.
  Ref<GameObject> curveLibrary_, labelPrefab_;
};

}  // namespace tl
