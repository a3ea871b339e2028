#pragma once

#include "framework/input/pointer_component_base.h"

namespace tl {

/// A knob that sets the music or the sound volume in eleven steps, over the half turn from 360
/// degrees (silent) down to 180, and lights a bar for each step. It compares screen positions with
/// world positions, so it belongs on an overlay canvas.
class VolumeDial : public PointerComponentBase {
 public:
  static constexpr int kMusicChannel = 0;

  Ref<Transform> dial;
  std::vector<Ref<GameObject>> bars;
  int channel = kMusicChannel;  // any other value: the sounds

  /// 0..10.
  float Value() const { return value; }
  /// Sets the volume; the knob and the bars stay as they are.
  void SetValue(float step);
  void UpdateBars(int lit);

  static void Describe(Type<VolumeDial>& type);

 protected:
  void Start() override;
  void OnDragStart(Vector2 position) override;
  void OnDragMove(Vector2 position, Vector2 delta) override;
  void OnDragEnd(Vector2 position) override;
  void OnAngleDrag(int turns, float pointerAngle) override;
  float GetCurrentAngle() override;

 private:
  void ShowVolume(float volume);
  void OnVolumeChanged();
  void TurnTo(int degrees);
  float ScreenAngle(Vector2 position, float offset) const;

  int angle = 0;
  float dialGrabOffset = 0;
  float value = 5;
};

}  // namespace tl
