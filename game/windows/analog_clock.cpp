/*
 * Keeps a time as an hour and a minute, turns two hands to match, and lets a drag change it.
 * Setting the clock's time stores it and turns the hands but leaves the digits alone: they are
 * written only on waking and by the drag handler, so other callers must update them separately.
 */
#include "game/windows/analog_clock.h"

#include "engine/core/describe.h"
#include "engine/text/text_mesh.h"
#include "framework/tools/angle_tools.h"
#include "framework/tools/text_tools.h"
#include "framework/tools/transform_extensions.h"

namespace tl {

REGISTER_TYPE(TimeText, RuvoBehaviour);
REGISTER_TYPE(AnalogClock, PointerComponentBase);

namespace {

constexpr float kDegreesPerHour = 30;
constexpr float kDegreesPerMinute = 6;

}  // namespace

void TimeText::Describe(Type<TimeText>& type) { type.Field("label", &TimeText::label); }

void TimeText::Awake() {
  RuvoBehaviour::Awake();
  SetTime(0, 0);
}

void TimeText::SetTime(int hours, int minutes) {
  label->text = CommonTools::PadNumber(hours, 2) + ":" + CommonTools::PadNumber(minutes, 2);
}

void AnalogClock::Describe(Type<AnalogClock>& type) {
  type.Field("hourHand", &AnalogClock::hourHand)
      .Field("minuteHand", &AnalogClock::minuteHand)
      .Field("timeText", &AnalogClock::timeText)
      .Field("hour", &AnalogClock::hour)
      .Field("minute", &AnalogClock::minute);
}

float AnalogClock::MinuteAngle() const {
  return CommonTools::WrapAngle360(static_cast<float>(minute) * -kDegreesPerMinute);
}

void AnalogClock::SetTime(int hours, int minutes) {
  hour = hours;
  minute = minutes;
  SetHourHand(hours, minutes);
  SetMinuteHand(minutes);
}

void AnalogClock::SetHourHand(int hours, int minutes) {
  // The hour hand creeps with the minutes: 3:30 is 3.5 hours, so it turns to -105 degrees,
  // clockwise being negative.
  const float time = static_cast<float>(hours) + static_cast<float>(minutes) / 60;
  TransformExtensions::SetLocalEulerZ(hourHand, time * -kDegreesPerHour);
}

void AnalogClock::SetMinuteHand(int minutes) {
  TransformExtensions::SetLocalEulerZ(minuteHand, static_cast<float>(minutes) * -kDegreesPerMinute);
}

void AnalogClock::OnAngleDrag(int turns, float angle) {
  if (angle == 0) return;
  // Turns add to the hour at the start of the drag, not to the current one, so repeated calls
  // don't accumulate: from 11, two turns give 13, shown as 1. An angle of -90 gives minute 15.
  SetTime(dragStartHour + turns,
          Mathf::ToInt(CommonTools::WrapAngle360(-angle) / kDegreesPerMinute));
  timeText->SetTime(Hour(), minute);
}

}  // namespace tl
