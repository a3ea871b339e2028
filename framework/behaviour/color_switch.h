/*
 * Holds a graphic and two colours, with `On` and `Off` as shorthands for `Apply`.
 */
#pragma once

#include "engine/core/color.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

class Graphic;

/// Switches a graphic between two colours.
class ColorSwitch : public MonoBehaviour {
 public:
  Ref<Graphic> graphic;
  // Until one is set, both states look the same.
  Color offColor = Color::kWhite;
  Color onColor = Color::kWhite;

  void Apply(bool on);
  void On() { Apply(true); }
  void Off() { Apply(false); }

  static void Describe(Type<ColorSwitch>& type);
};

}  // namespace tl
