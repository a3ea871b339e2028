/*
 * Keeps an on/off state, reports its changes and shows it through the alpha of the tick's tint.
 */
#include "engine/ui/toggle.h"

#include "engine/core/describe.h"
#include "engine/ui/graphic.h"

namespace tl {

REGISTER_TYPE(Toggle, Clickable);

void Toggle::Describe(Type<Toggle>& type) {
  type.Field("isOn", &Toggle::isOn_)
      .Field("graphic", &Toggle::graphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
  // The new state is stored before listeners run, so IsOn already agrees with the event; setting
  // the same state again raises nothing.
  if (std::exchange(isOn_, on) == on) return;
  ShowTick();
  onValueChanged.Raise(on);
}

void Toggle::LateUpdate() {
  Clickable::LateUpdate();
  ShowTick();
}

void Toggle::ShowTick() {
  if (graphic) graphic->stateTint.a = isOn_ ? 1 : 0;
}

}  // namespace tl
