/*
 * Turns the device's events into the state that game code asks for: buttons, keys, touches, mouse
 * position and text being composed. `BeginFrame` clears what belonged to the last frame, then
 * takes the waiting events in order through `Hear`, which updates the shared state and says
 * whether an event also appears in `Events`. Left-button contacts double as touches, and fingers
 * can work the mouse buttons.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <array>

#include "engine/core/device.h"

namespace tl::Input {
namespace {

using Kind = InputEvent::Kind;

// `down` lasts for the frame of the press, `held` until the release. A press and release within
// one frame leave `down` true and `held` false.
struct ButtonState {
  bool held = false, down = false;
};

/// A finger or a mouse button that is down.
struct Contact {
  int finger;
  MouseButton button;
  // True for the contact that found its button up. Other contacts on that button neither move the
  // mouse nor let the button go.
  bool movesMouse;
};

struct State {
  // `waiting` has yet to be heard; `events` holds those heard this frame.
  std::vector<InputEvent> waiting, events;
  std::vector<Contact> contacts;
  std::vector<Touch> touches;
  std::array<ButtonState, 3> buttons;
  std::vector<KeyCode> heldKeys, pressedKeys;
  Vector2 mousePosition;
  std::string composition;
  bool multiTouch = true;
};
Static<State> state;

bool Contains(const std::vector<KeyCode>& keys, KeyCode key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// Throws for a button outside 0..2; a negative one becomes a huge index.
ButtonState& StateOf(int button) { return state->buttons.at(static_cast<std::size_t>(button)); }
ButtonState& StateOf(MouseButton button) { return StateOf(static_cast<int>(button)); }

Contact* FindContact(const InputEvent& event) {
  for (Contact& contact : state->contacts) {
    if (contact.finger == event.finger && contact.button == event.button) return &contact;
  }
  return nullptr;
}

// Skips ended touches, since a finger can lift and press again within one frame and then has two
// entries.
Touch* FindTouch(int finger) {
  for (Touch& touch : state->touches) {
    if (touch.fingerId == finger && touch.phase != TouchPhase::Ended) return &touch;
  }
  return nullptr;
}

// `Move`, `Press` and `Release` say whether the event is heard.
bool Move(const InputEvent& event) {
  const Contact* contact = FindContact(event);
  const bool isMouse = event.finger == InputEvent::kMouse;
  // A finger whose press was refused stays unheard in its moves and its release too.
  if (!isMouse && !contact) return false;
  if (isMouse || contact->movesMouse) state->mousePosition = event.position;

  Touch* touch = FindTouch(event.finger);
  if (touch && touch->position != event.position) {
    // Adds up over the frame: moves from 10 to 14 to 15 give 5.
    touch->deltaPosition += event.position - std::exchange(touch->position, event.position);
    // A touch that began this frame keeps `Began` even if it moves.
    if (touch->phase == TouchPhase::Stationary) touch->phase = TouchPhase::Moved;
  }
  return true;
}

bool Press(const InputEvent& event) {
  // Refuses a repeated press and, without multi-touch, a second contact of any sort, another mouse
  // button included.
  if (FindContact(event) || (!state->multiTouch && !state->contacts.empty())) return false;
  ButtonState& button = StateOf(event.button);
  // Must read `held` before the next line sets it.
  state->contacts.push_back({event.finger, event.button, !button.held});
  if (!button.held) button.held = button.down = true;
  if (event.button == MouseButton::Left) {
    state->touches.push_back({event.finger, event.position, {}, TouchPhase::Began});
  }
  // Needs the contact stored above, or a finger's first position would be ignored.
  return Move(event);
}

void Lift(Contact contact) {
  if (contact.movesMouse) StateOf(contact.button).held = false;
  Touch* touch = FindTouch(contact.finger);
  // The ended touch stays listed for the rest of the frame, so that game code can see it.
  if (touch && contact.button == MouseButton::Left) touch->phase = TouchPhase::Ended;
}

bool Release(const InputEvent& event) {
  const Contact* contact = FindContact(event);
  if (!contact) return false;
  // Before `Lift`, because an ended touch is no longer found and would miss its last movement.
  Move(event);
  Lift(*contact);
  state->contacts.erase(state->contacts.begin() + (contact - state->contacts.data()));
  return true;
}

bool Hear(const InputEvent& event) {
  switch (event.kind) {
    case Kind::PointerMoved:
      return Move(event);
    case Kind::PointerDown:
      return Press(event);
    case Kind::PointerUp:
      return Release(event);
    case Kind::KeyDown:
      // A repeat of a held key is not a new press, but it still reaches `Events`.
      if (!GetKey(event.key)) {
        state->heldKeys.push_back(event.key);
        state->pressedKeys.push_back(event.key);
      }
      break;
    case Kind::KeyUp:
      std::erase(state->heldKeys, event.key);
      break;
    case Kind::Text:
      state->composition.clear();
      break;
    case Kind::Composition:
      state->composition = event.text;
      break;
    case Kind::FocusLost:
      // Lifts every contact as if released, so no button or touch stays down.
      for (const Contact& contact : std::exchange(state->contacts, {})) Lift(contact);
      state->heldKeys.clear();
      break;
    case Kind::Wheel:
      break;
  }
  return true;
}

void Poll() {
  InputDevice* device = Device<InputDevice>::Find();
  if (!device) return;
  // Appended, so events already waiting are heard first.
  for (InputEvent& event : device->TakeEvents()) state->waiting.push_back(std::move(event));
}

void ForgetLastFrame() {
  state->events.clear();
  state->pressedKeys.clear();
  for (ButtonState& button : state->buttons) button.down = false;
  // Must come before the loop below, which would turn ended touches into resting ones.
  std::erase_if(state->touches,
                [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  for (Touch& touch : state->touches) {
    touch.phase = TouchPhase::Stationary;
    touch.deltaPosition = {};
  }
}

}  // namespace

Vector2 MousePosition() { return state->mousePosition; }
bool GetMouseButton(int button) { return StateOf(button).held; }
bool GetMouseButtonDown(int button) { return StateOf(button).down; }

int TouchCount() { return static_cast<int>(state->touches.size()); }
// A copy; throws when the index is not below `TouchCount`.
Touch GetTouch(int index) { return state->touches.at(static_cast<std::size_t>(index)); }

bool MultiTouchEnabled() { return state->multiTouch; }
// Contacts already down are kept; only later presses are refused.
void SetMultiTouchEnabled(bool enabled) { state->multiTouch = enabled; }

bool GetKey(KeyCode key) { return Contains(state->heldKeys, key); }
bool GetKeyDown(KeyCode key) { return Contains(state->pressedKeys, key); }

const std::string& CompositionString() { return state->composition; }

void StartTextInput(const Rect& fieldOnScreen) {
  if (InputDevice* device = Device<InputDevice>::Find()) device->StartTextInput(fieldOnScreen);
}

void StopTextInput() {
  state->composition.clear();
  if (InputDevice* device = Device<InputDevice>::Find()) device->StopTextInput();
}

const std::vector<InputEvent>& Events() { return state->events; }

void BeginFrame() {
  ForgetLastFrame();
  Poll();
  for (InputEvent& event : std::exchange(state->waiting, {})) {
    if (Hear(event)) state->events.push_back(std::move(event));
  }
}

void LoseFocus() {
  Poll();  // a press that is already on its way must come first, or it would stay down
  // Takes effect when the next `BeginFrame` hears it.
  state->waiting.push_back({.kind = Kind::FocusLost});
}

}  // namespace tl::Input
