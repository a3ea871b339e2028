#pragma once

#include "engine/input/input_device.h"

namespace tl {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vector2 position;
  Vector2 deltaPosition;  // in this frame
  TouchPhase phase = TouchPhase::Began;
};

/// What the player is doing in this frame. The left mouse button counts as a touch, and the first
/// finger as the left mouse button.
namespace Input {

Vector2 MousePosition();
/// Buttons are 0 (left), 1 (right) and 2 (middle). Held; pressed in this frame.
bool GetMouseButton(int button);
bool GetMouseButtonDown(int button);

/// Oldest first. A touch that has ended is counted until the frame is over.
int TouchCount();
Touch GetTouch(int index);

/// While it is off, a finger or button pressed beside another is not heard.
bool MultiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

bool GetKey(KeyCode key);
bool GetKeyDown(KeyCode key);

/// What an input method is still composing.
const std::string& CompositionString();
void StartTextInput(const Rect& fieldOnScreen);
void StopTextInput();

/// This frame's events, for whoever needs their order.
const std::vector<InputEvent>& Events();

/// For the frame loop: takes the device's events.
void BeginFrame();
/// For the frame loop: lets go of every button, finger and key as the next frame begins.
void LoseFocus();

}  // namespace Input
}  // namespace tl
