#include "uikit/dials/volume_dial.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/audio/volume_settings.h"
#include "framework/tools/angle_tools.h"

namespace tl {
namespace {

constexpr int kSteps = 10;
constexpr int kLoudestAngle = 180, kSilentAngle = 360;
constexpr int kDegreesPerStep = (kSilentAngle - kLoudestAngle) / kSteps;

}  // namespace

REGISTER_TYPE(VolumeDial, PointerComponentBase);

void VolumeDial::Describe(Type<VolumeDial>& type) {
  type.Field("dial", &VolumeDial::dial)
      .Field("bars", &VolumeDial::bars)
      .Field("channel", &VolumeDial::channel)
      .Method("SetValue", &VolumeDial::SetValue)
      .Method("UpdateBars", &VolumeDial::UpdateBars);
}

void VolumeDial::SetValue(float value) {
  value_ = value;
  if (channel == kMusicChannel) {
    VolumeSettings::SetMusicVolume(value / kSteps);
  } else {
    VolumeSettings::SetSoundVolume(value / kSteps);
  }
}

void VolumeDial::UpdateBars(int lit) {
  for (int i = 0; i < std::ssize(bars); ++i) bars[i]->SetActive(i < lit);
}

void VolumeDial::Start() {
  PointerComponentBase::Start();
  const bool isMusic = channel == kMusicChannel;
  ShowVolume(isMusic ? VolumeSettings::GetMusicVolume() : VolumeSettings::GetSoundVolume());
  (isMusic ? VolumeSettings::MusicVolumeChanged : VolumeSettings::SoundVolumeChanged)
      ->Add(this, &VolumeDial::OnVolumeChanged);
}

void VolumeDial::OnDragStart(Vector2 position) {
  const float angle = ScreenAngle(position, 0);
  dialGrabOffset_ = keepGrabOffset ? angle - GetCurrentAngle() : 0;
  OnAngleBegin(0, angle);
  Debug::Log("Dragging {}", Current->name);
}

void VolumeDial::OnDragMove(Vector2 position, Vector2) {
  OnAngleDrag(0, ScreenAngle(position, dialGrabOffset_));
}

void VolumeDial::OnDragEnd(Vector2 position) {
  dialGrabOffset_ = 0;
  OnAngleEnd(0, ScreenAngle(position, 0));
}

void VolumeDial::OnAngleDrag(int, float angle) {
  if (angle == 0) return;
  const int wanted = Mathf::ToInt(CommonTools::WrapAngle360(angle));
  const int nearerEnd = angle_ <= (kLoudestAngle + kSilentAngle) / 2 ? kLoudestAngle : kSilentAngle;
  TurnTo(wanted >= kLoudestAngle ? wanted : nearerEnd);

  const int step = kSteps - (angle_ - kLoudestAngle) / kDegreesPerStep;
  SetValue(static_cast<float>(step));
  UpdateBars(step);
}

float VolumeDial::GetCurrentAngle() {
  return CommonTools::WrapAngle360(static_cast<float>(angle_));
}

void VolumeDial::ShowVolume(float volume) {
  value_ = volume * kSteps;
  const int step = Mathf::Clamp(Mathf::ToInt(value_), 0, kSteps);
  TurnTo(kSilentAngle - step * kDegreesPerStep);
  UpdateBars(step);
}

// Another control, such as a slider beside the dial, may set the same volume. A fade does not
// count.
void VolumeDial::OnVolumeChanged() {
  const float chosen = channel == kMusicChannel ? VolumeSettings::StoredMusicVolume()
                                                : VolumeSettings::GetSoundVolume();
  if (chosen != value_ / kSteps) ShowVolume(chosen);
}

void VolumeDial::TurnTo(int degrees) {
  angle_ = degrees;
  const Vector3 angles = dial->LocalEulerAngles();
  dial->SetLocalEulerAngles({angles.XY(), static_cast<float>(degrees)});
}

float VolumeDial::ScreenAngle(Vector2 position, float offset) const {
  const float angle = CommonTools::AngleBetween(position, rotationCenter->Position().XY());
  return CommonTools::WrapAngle360(angle + angleOffset - offset);
}

}  // namespace tl
