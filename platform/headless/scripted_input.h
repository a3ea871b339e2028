#pragma once

#include <utility>

#include "engine/input/input_device.h"

namespace tl {

/// A player who does what is put in the queue.
struct ScriptedInput final : InputDevice {
  std::vector<InputEvent> queue;
  bool takingText = false;

  std::vector<InputEvent> TakeEvents() override { return std::exchange(queue, {}); }
  void StartTextInput(const Rect&) override { takingText = true; }
  void StopTextInput() override { takingText = false; }
};

}  // namespace tl
