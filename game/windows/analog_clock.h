#pragma once

#include "framework/input/pointer_component_base.h"

namespace tl {

class TextMesh;

/// A time of day in digits.
class TimeText : public RuvoBehaviour {
 public:
  Ref<TextMesh> label;

  void SetTime(int hours, int minutes);

  static void Describe(Type<TimeText>& type);

 protected:
  void Awake() override;
};

/// A clock that the player sets by dragging its minute hand round.
class AnalogClock : public PointerComponentBase {
 public:
  Ref<Transform> hourHand;
  Ref<Transform> minuteHand;
  Ref<TimeText> timeText;
  int hour = 0;  // counts on past 12, and back below 0
  int minute = 0;

  /// With the sign of `hour`.
  int Hour() const { return hour % 12; }
  int Minute() const { return minute; }
  float MinuteAngle() const;

  void SetTime(int hours, int minutes);
  /// These two only turn a hand.
  void SetHourHand(int hours, int minutes);
  void SetMinuteHand(int minutes);

  static void Describe(Type<AnalogClock>& type);

 protected:
  void OnAngleBegin(int, float) override { dragStartHour = hour; }
  void OnAngleDrag(int turns, float angle) override;
  float GetCurrentAngle() override { return MinuteAngle(); }

 private:
  int dragStartHour = 0;
};

}  // namespace tl
