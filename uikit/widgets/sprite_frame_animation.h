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
  void Stop() { playing_ = false; }
  void Resume() { playing_ = true; }
  void ResetAndStop();
  void Restart();
  void ShowFrame(int index);

  int FrameCount() const { return static_cast<int>(frames.size()); }
  bool IsPlaying() const { return playing_; }

  static void Describe(Type<SpriteFrameAnimation>& type);

 protected:
  void OnEnable() override { playOnEnable ? Play() : Stop(); }
  void Update() override;

 private:
  bool playing_ = false;
  int frameIndex_ = 0;
  float elapsed_ = 0;  // seconds since the frame changed
};

}  // namespace tl
