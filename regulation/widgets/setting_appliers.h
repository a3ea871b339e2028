#pragma once

#include "engine/core/vector.h"
#include "engine/scene/mono_behaviour.h"

namespace tl {

// Components that bring a piece of interface in line with the regulation's settings.

/// Gives its object's text the font of the settings, if they name one.
class AntiSettingFontApplier : public MonoBehaviour {
 public:
  void Apply();

 protected:
  void Awake() override { Apply(); }
};

struct LayoutPreset {
  Vector2 anchorMin;
  Vector2 anchorMax;

  static void Describe(Type<LayoutPreset>& type);
};

/// Anchors its rectangle by one of two presets. While the game plays, the settings say which.
class AntiSettingLayoutAdapter : public MonoBehaviour {
 public:
  LayoutPreset primaryLayout;
  LayoutPreset secondaryLayout;
  bool usePrimary = true;

  void Apply();

  static void Describe(Type<AntiSettingLayoutAdapter>& type);

 protected:
  void Awake() override { Apply(); }
  void OnEnable() override { Apply(); }
};

}  // namespace tl
