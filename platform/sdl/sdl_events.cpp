/*
 * Drains SDL's events and translates them into the engine's, queued in the order of arrival.
 * Positions come out in pixels from the bottom left corner, though SDL counts from the top, in
 * points for the mouse and in fractions of the window for fingers. Quitting, minimising and focus
 * are kept as flags, and a loss of focus is queued as well.
 */
#include "platform/sdl/sdl_events.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/screen.h"

namespace tl {
namespace {

using Kind = InputEvent::Kind;

constexpr long long kNoFinger = -1;

Vector2 ScreenSize() {
  return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

/// On a dense display there are several to each of the points that SDL counts in.
float PixelsPerPoint() {
  int width = 0;
  SDL_GetWindowSize(SDL_GL_GetCurrentWindow(), &width, nullptr);
  // 2560 pixels across 1280 points give 2. Without a window the width stays 0, and the answer is 1
  // rather than a division by zero.
  return width > 0 ? ScreenSize().x / static_cast<float>(width) : 1;
}

Vector2 FromWindow(int x, int y) {
  // The half aims at the middle of the point. With 2 pixels to a point and a screen 1440 high,
  // point (10, 20) becomes pixel (21, 41), and (21, 1399) once turned over.
  const Vector2 pixel =
      Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} * PixelsPerPoint();
  return {pixel.x, ScreenSize().y - pixel.y};
}

KeyCode ToKeyCode(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
      return KeyCode::UpArrow;
    case SDLK_DOWN:
      return KeyCode::DownArrow;
    case SDLK_LEFT:
      return KeyCode::LeftArrow;
    case SDLK_RIGHT:
      return KeyCode::RightArrow;
    case SDLK_HOME:
      return KeyCode::Home;
    case SDLK_END:
      return KeyCode::End;
    case SDLK_KP_ENTER:
      return KeyCode::Return;
    default:
      // SDL numbers a key that types a character by that character, as 97 for A, and puts the
      // others far above Delete. The cast relies on `KeyCode` using the same numbers.
      return key <= SDLK_DELETE ? static_cast<KeyCode>(key) : KeyCode::None;
  }
}

}  // namespace

SdlEvents::SdlEvents() {
  // A finger is reported as a finger only, and the click that focuses the window counts.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL 2 can start with text input on; it stays off here until a field asks for it.
  SDL_StopTextInput();
}

void SdlEvents::Poll(double seconds) {
  // The null leaves the event that ends the wait in SDL's queue, for the loop below to take. Waits
  // under a millisecond are cut to 0.
  if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
}

void SdlEvents::StartTextInput(const Rect& field) {
  // The way back from `FromWindow`: pixels to points, measured from the top. With 2 pixels to a
  // point and a screen 1440 high, a field at y 100 and 60 high has its top at point 640.
  const auto points = [](float pixels) { return Mathf::RoundToInt(pixels / PixelsPerPoint()); };
  const SDL_Rect area{points(field.x), points(ScreenSize().y - field.YMax()), points(field.width),
                      points(field.height)};
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void SdlEvents::StopTextInput() { SDL_StopTextInput(); }

void SdlEvents::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      quitRequested_ = true;
      break;
    case SDL_WINDOWEVENT:
      HandleWindow(event);
      break;
    case SDL_MOUSEMOTION:
      mouse_ = FromWindow(event.motion.x, event.motion.y);
      queue_.push_back({.kind = Kind::PointerMoved, .position = mouse_});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL numbers left, middle and right 1 to 3. Dropping the extra buttons lets the choice
      // below take whatever is neither left nor right for the middle one.
      if (event.button.button > SDL_BUTTON_RIGHT) break;
      mouse_ = FromWindow(event.button.x, event.button.y);
      queue_.push_back({.kind = event.button.state ? Kind::PointerDown : Kind::PointerUp,
                        .position = mouse_,
                        .button = event.button.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                                  : event.button.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                            : MouseButton::Middle});
      break;
    case SDL_MOUSEWHEEL:
      // The wheel is placed where the last motion or button event left the mouse.
      queue_.push_back({.kind = Kind::Wheel,
                        .position = mouse_,
                        .wheel = {event.wheel.preciseX, event.wheel.preciseY}});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event);
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // The Command or Windows key counts as control too.
      queue_.push_back({.kind = event.key.state ? Kind::KeyDown : Kind::KeyUp,
                        .key = ToKeyCode(event.key.keysym.sym),
                        .shift = (event.key.keysym.mod & KMOD_SHIFT) != 0,
                        .control = (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0});
      break;
    case SDL_TEXTINPUT:
      queue_.push_back({.kind = Kind::Text, .text = event.text.text});
      break;
    case SDL_TEXTEDITING:
      queue_.push_back({.kind = Kind::Composition, .text = event.edit.text});
      break;
  }
}

void SdlEvents::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      minimised_ = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      minimised_ = false;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      lostFocus_ = true;
      queue_.push_back({.kind = Kind::FocusLost});
      break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      lostFocus_ = false;
      break;
  }
}

void SdlEvents::HandleFinger(const SDL_Event& event) {
  const long long id = event.tfinger.fingerId;
  const bool down = event.type == SDL_FINGERDOWN, up = event.type == SDL_FINGERUP;
  // A finger's number is its slot, and the lowest free slot goes first. With fingers 0 and 1 down,
  // lifting 0 and touching again gives 0, while the other stays 1. Adding a free slot when there
  // is none means that a new touch finds a place.
  if (down && std::ranges::count(fingers_, kNoFinger) == 0) fingers_.push_back(kNoFinger);
  const auto slot = std::ranges::find(fingers_, down ? kNoFinger : id);
  // A move or lift of a finger that holds no slot is dropped.
  if (slot == fingers_.end()) return;
  *slot = up ? kNoFinger : id;
  queue_.push_back({.kind = down ? Kind::PointerDown
                            : up ? Kind::PointerUp
                                 : Kind::PointerMoved,
                    .position = Scale(Vector2{event.tfinger.x, 1 - event.tfinger.y}, ScreenSize()),
                    .finger = static_cast<int>(slot - fingers_.begin())});
}

}  // namespace tl
