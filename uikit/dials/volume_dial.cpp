/*
 * Converts between a pointer's angle, the knob's angle and a volume. In a drag, OnAngleDrag limits
 * the angle to the lower half turn, derives a step from it and sets the volume. In the other
 * direction, ShowVolume turns a volume into a step and an angle without setting anything. The
 * member value holds the last volume in steps, by which OnVolumeChanged tells a change made
 * elsewhere from the dial's own.
 */
#include "uikit/dials/volume_dial.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "framework/audio/volume_settings.h"
#include "framework/tools/angle_tools.h"

namespace tl {
namespace {

constexpr int kSteps = 10;
constexpr int kLoudestAngle = 180, kSilentAngle = 360;
// 180 degrees over 10 steps makes 18 degrees a step.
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

void VolumeDial::SetValue(float step) {
  // Stored before the volume is set, so that OnVolumeChanged, if called from within the setter,
  // finds the two equal and leaves the knob alone.
  value = step;
  if (channel == kMusicChannel) {
    VolumeSettings::SetMusicVolume(step / kSteps);
  } else {
    VolumeSettings::SetSoundVolume(step / kSteps);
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
  const float pointerAngle = ScreenAngle(position, 0);
  // Keeps the knob from jumping to the pointer. Grabbed at 200 with the knob at 270, the offset is
  // -70, and taking that off later turns 200 into 270.
  dialGrabOffset = keepGrabOffset ? pointerAngle - GetCurrentAngle() : 0;
  OnAngleBegin(0, pointerAngle);
  Debug::Log("Dragging {}", Current->name);
}

void VolumeDial::OnDragMove(Vector2 position, Vector2) {
  OnAngleDrag(0, ScreenAngle(position, dialGrabOffset));
}

void VolumeDial::OnDragEnd(Vector2 position) {
  dialGrabOffset = 0;
  OnAngleEnd(0, ScreenAngle(position, 0));
}

void VolumeDial::OnAngleDrag(int, float pointerAngle) {
  // An angle of exactly zero leaves the knob and the volume as they are.
  if (pointerAngle == 0) return;
  const int wanted = Mathf::ToInt(CommonTools::WrapAngle360(pointerAngle));
  // Chosen by where the knob is, not the pointer, so a pointer in the unused half cannot throw the
  // knob across to the other end. From 200 it stops at 180, from 300 at 360.
  const int nearerEnd = angle <= (kLoudestAngle + kSilentAngle) / 2 ? kLoudestAngle : kSilentAngle;
  TurnTo(wanted >= kLoudestAngle ? wanted : nearerEnd);

  // Needs the angle that TurnTo has just set. The division drops the remainder in favour of the
  // louder step: 197 still gives 10, 200 gives 9, and 360 gives 0.
  const int step = kSteps - (angle - kLoudestAngle) / kDegreesPerStep;
  SetValue(static_cast<float>(step));
  UpdateBars(step);
}

float VolumeDial::GetCurrentAngle() { return CommonTools::WrapAngle360(static_cast<float>(angle)); }

void VolumeDial::ShowVolume(float volume) {
  // The value keeps its fraction, while the knob and the bars show a whole step. A volume of 0.3
  // gives step 3 and 360 - 54 = 306 degrees.
  value = volume * kSteps;
  const int step = Mathf::Clamp(Mathf::ToInt(value), 0, kSteps);
  TurnTo(kSilentAngle - step * kDegreesPerStep);
  UpdateBars(step);
}

// Another control, such as a slider beside the dial, may set the same volume. A fade does not
// count.
void VolumeDial::OnVolumeChanged() {
  const float chosen = channel == kMusicChannel ? VolumeSettings::StoredMusicVolume()
                                                : VolumeSettings::GetSoundVolume();
  // Divides just as SetValue does, so a volume stored as this dial set it compares equal.
  if (chosen != value / kSteps) ShowVolume(chosen);
}

void VolumeDial::TurnTo(int degrees) {
  // Later steps are worked out from this number, not from the transform.
  angle = degrees;
  const Vector3 angles = dial->LocalEulerAngles();
  dial->SetLocalEulerAngles({angles.XY(), static_cast<float>(degrees)});
}

float VolumeDial::ScreenAngle(Vector2 position, float offset) const {
  const float pointerAngle = CommonTools::AngleBetween(position, rotationCenter->Position().XY());
  return CommonTools::WrapAngle360(pointerAngle + angleOffset - offset);
}

}  // namespace tl
