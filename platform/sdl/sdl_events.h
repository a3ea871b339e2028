#pragma once

#include <utility>

#include "engine/input/input_device.h"

union SDL_Event;

namespace tl {

/// Reads the window's events: what the player does, and what happens to the window itself. It needs
/// a window to be open.
class SdlEvents final : public InputDevice {
 public:
  SdlEvents();

  /// Takes in all that has happened, after waiting up to `seconds` for something to.
  void Poll(double seconds = 0);

  /// The window was closed, or the process was told to end.
  bool QuitRequested() const { return quitRequested_; }
  bool IsMinimised() const { return minimised_; }
  bool LostFocus() const { return lostFocus_; }

  std::vector<InputEvent> TakeEvents() override { return std::exchange(queue_, {}); }
  void StartTextInput(const Rect& field) override;
  void StopTextInput() override;

 private:
  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void HandleFinger(const SDL_Event& event);

  std::vector<InputEvent> queue_;
  std::vector<long long> fingers_;  // SDL's ids; a finger's number is its place here
  Vector2 mouse_;
  bool quitRequested_ = false, minimised_ = false, lostFocus_ = false;
};

}  // namespace tl
