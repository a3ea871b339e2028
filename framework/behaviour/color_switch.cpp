/*
 * Writes one of two configured colours into a graphic and remembers no state, so the graphic keeps
 * its own colour until the first call.
 */
#include "framework/behaviour/color_switch.h"

#include "engine/core/describe.h"
#include "engine/ui/graphic.h"

namespace tl {

REGISTER_TYPE(ColorSwitch, MonoBehaviour);

void ColorSwitch::Describe(Type<ColorSwitch>& type) {
  type.Field("graphic", &ColorSwitch::graphic)
      .Field("offColor", &ColorSwitch::offColor)
      .Field("onColor", &ColorSwitch::onColor)
      .Method("Apply", &ColorSwitch::Apply)
      .Method("On", &ColorSwitch::On)
      .Method("Off", &ColorSwitch::Off);
}

// `graphic` has to be assigned before this runs.
void ColorSwitch::Apply(bool on) { graphic->color = on ? onColor : offColor; }

}  // namespace tl
