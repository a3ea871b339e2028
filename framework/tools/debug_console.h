#pragma once

#include "engine/scene/mono_behaviour.h"

namespace tl {

class ScrollRect;
class TMP_InputField;
class TMP_Text;

/// Appends each line typed into a field, with the time of day, to a scrolling log.
class DebugConsole : public MonoBehaviour {
 public:
  Ref<TMP_InputField> input;
  Ref<TMP_Text> log;
  Ref<ScrollRect> scroll;

  void OnSubmit(std::string line);

  static void Describe(Type<DebugConsole>& type);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tl
