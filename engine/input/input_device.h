#pragma once

#include <string>
#include <vector>

#include "engine/core/rect.h"

namespace tl {

enum class MouseButton { Left, Right, Middle };

/// A key that prints is the code of its lower-case character, named here or not.
enum class KeyCode {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  Escape = 27,
  Space = ' ',
  A = 'a',
  C = 'c',
  V = 'v',
  X = 'x',
  Delete = 127,
  UpArrow = 256,
  DownArrow,
  LeftArrow,
  RightArrow,
  Home,
  End,
};

/// One thing that the player did.
struct InputEvent {
  enum class Kind {
    PointerMoved,
    PointerDown,
    PointerUp,
    Wheel,
    KeyDown,  // comes again while the key is held
    KeyUp,
    Text,
    Composition,  // what an input method has so far; empty when it is done
    FocusLost,
  };
  static constexpr int kMouse = -1;

  Kind kind = Kind::PointerMoved;

  Vector2 position = {};  // of a pointer, in screen pixels from the lower-left corner
  int finger = kMouse;    // from 0 for a finger, and the same while it stays down
  MouseButton button = MouseButton::Left;
  Vector2 wheel = {};  // notches; y is positive away from the player

  KeyCode key = KeyCode::None;
  bool shift = false;
  bool control = false;

  std::string text = {};
};

/// The device that hears the mouse, the fingers and the keyboard.
class InputDevice {
 public:
  virtual ~InputDevice() = default;

  /// What has happened since the last call, oldest first.
  virtual std::vector<InputEvent> TakeEvents() = 0;

  /// `field` is where the text goes, in screen pixels, so that an input method can stay near it.
  virtual void StartTextInput(const Rect& field) = 0;
  virtual void StopTextInput() = 0;
};

}  // namespace tl
