#pragma once

#include <vector>

#include "engine/assets/asset_ref.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

struct Sprite;

/// A flip-book on the object's image, which takes each frame's own size.
class SpriteFrameAnimation : public MonoBehaviour {
 public:
  float framesPerSecond = 5;
  std::vector<AssetRef<Sprite>> frames;
  bool forward = true;
  bool playOnEnable = false;
  bool loop = false;

  void Play();
  void PlayReverse();
  void Stop() { playing = false; }
  void Resume() { playing = true; }
  void ResetAndStop();
  void Restart();
  void ShowFrame(int index);

  int FrameCount() const { return static_cast<int>(frames.size()); }
  bool IsPlaying() const { return playing; }

  static void Describe(Type<SpriteFrameAnimation>& type);

 protected:
  void OnEnable() override { playOnEnable ? Play() : Stop(); }
  void Update() override;

 private:
  bool playing = false;
  int frameIndex = 0;
  float elapsed = 0;  // seconds since the frame changed
};

}  // namespace tl
