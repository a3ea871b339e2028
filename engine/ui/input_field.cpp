/*
 * Turns pointer and keyboard events into edits of a `LineEditor`, and shows the part of the line
 * that fits in a text component. While the field has the keyboard, each event first takes over
 * `text`, then changes the editor, and raises `onValueChanged` if the characters differ from
 * `text`. `Show` works out the visible part and the marks for caret, selection and composition; it
 * runs late in each frame and before a pointer position is turned into a caret place. Indices
 * count characters of the editor, and `firstShown_` relates them to the shorter text on screen.
 */
#include "engine/ui/input_field.h"

#include "engine/core/describe.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/event_system.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform_utility.h"

namespace tl {
namespace {

// A whole cycle: the caret is lit for the first half second and dark for the second.
constexpr float kBlinkSeconds = 1;
// In ems.
constexpr float kStroke = 0.06f;
// Marks begin this far below the pen, so one of full height ends 0.96 em above it.
constexpr float kMarkDescent = 0.24f;
constexpr float kMarkHeight = 1.2f;

/// Where the caret can stand in a line: before each character, and after the last.
std::vector<Vector2> CaretStops(const TextLayout& layout) {
  // Three characters give four stops. An empty layout gives none, which callers have to allow for.
  std::vector<Vector2> stops;
  for (const PlacedCharacter& c : layout.characters) stops.push_back(c.pen);
  if (!stops.empty()) stops.push_back(stops.back() + Vector2{layout.characters.back().advance, 0});
  return stops;
}

}  // namespace

REGISTER_TYPE(InputField, Selectable);
REGISTER_TYPE(TMP_InputField, InputField);
void InputField::Describe(Type<InputField>& type) {
  type.Field("text", &InputField::text)
      .Field("characterLimit", &InputField::characterLimit)
      .Field("textComponent", &InputField::textComponent)
      .Field("placeholder", &InputField::placeholder)
      .Field("selectionColor", &InputField::selectionColor)
      .Field("onValueChanged", &InputField::onValueChanged)
      .Field("onSubmit", &InputField::onSubmit)
      .Field("onEndEdit", &InputField::onEndEdit)
      .Method("ActivateInputField", &InputField::ActivateInputField);
}

// A field can still be selected after Return took its keyboard away, so selecting alone may not
// bring it back. If `OnSelect` has already done so, the second call does nothing.
void InputField::ActivateInputField() {
  Select();
  TakeKeyboard();
}

void InputField::TakeKeyboard() {
  if (focused_ || !IsActiveAndEnabled() || !IsInteractable()) return;
  Input::StartTextInput(Canvas::ScreenRectOf(*textComponent->GetRectTransform()));
  focused_ = true;
  lastTouched_ = Time::UnscaledTime();
}

void InputField::DeactivateInputField() {
  // Clearing the flag first makes a repeated call, even one from a handler of `onEndEdit`, end
  // here.
  if (!std::exchange(focused_, false)) return;
  composing_ = false;
  Input::StopTextInput();
  // Handlers get a copy, so one that assigns `text` doesn't alter its own argument.
  onEndEdit.Raise(std::string(text));
}

void InputField::OnDisable() {
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
  if (!Accepts(eventData)) return;
  ActivateInputField();
  PlaceCaret(eventData, false);
}

void InputField::OnDrag(PointerEventData& eventData) {
  if (focused_ && Accepts(eventData)) PlaceCaret(eventData, true);
}

void InputField::PlaceCaret(const PointerEventData& eventData, bool selecting) {
  const auto point = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *textComponent->GetRectTransform(), eventData.position, eventData.PressEventCamera());
  if (!point) return;
  // The loop below counts in the visible part, so the block and `firstShown_` must be current.
  Show();
  // Counts the characters whose middle is left of the point: with `firstShown_` 4 and two such
  // characters, the caret goes to 6.
  std::size_t place = firstShown_;
  for (const PlacedCharacter& c : textComponent->Block().Layout().characters) {
    if (point->x > c.pen.x + c.advance / 2) ++place;
  }
  // A drag past either end goes one character further, which scrolls the line.
  const Rect& box = textComponent->GetRectTransform()->GetRect();
  if (selecting && point->x > box.XMax()) ++place;
  if (selecting && point->x < box.x && place > 0) --place;
  // The place can lie past the end, as the blank that stands in for an empty line counts too;
  // `MoveCaret` clamps it.
  editor_.MoveCaret(place, selecting);
  lastTouched_ = Time::UnscaledTime();
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
  if (!focused_ || !AcceptsKeys()) return;
  eventData.Use();
  for (const InputEvent& event : Input::Events()) {
    // An event such as Return gives up the keyboard, and the rest of the frame's events are then
    // skipped.
    if (focused_) Handle(event);
  }
}

void InputField::Handle(const InputEvent& event) {
  // Otherwise the edit would start from old characters and discard what a script wrote to `text`.
  AdoptText();
  if (event.kind == InputEvent::Kind::Composition) {
    // The composed string stays out of the editor, and `Show` splices it in at the caret. A
    // selection goes as soon as composing starts, as it does with typing.
    composing_ = !event.text.empty();
    if (composing_) editor_.Insert("");
  } else if (event.kind == InputEvent::Kind::Text) {
    composing_ = false;
    editor_.Insert(event.text);
  } else if (event.kind != InputEvent::Kind::KeyDown || composing_) {
    return;  // while an input method composes, the keys are its own
  } else if (event.key == KeyCode::Return || event.key == KeyCode::Escape) {
    // Kept from before `onEndEdit`, whose handlers may change `text`. Escape ends the edit too,
    // without undoing it or submitting.
    const std::string entered = text;
    DeactivateInputField();
    if (event.key == KeyCode::Return) onSubmit.Raise(entered);
    return;
  } else {
    editor_.Press(event);
  }
  lastTouched_ = Time::UnscaledTime();
  // Moving the caret or copying leaves the characters alone and so raises nothing.
  if (Changed(text, ToUtf8(editor_.Characters()))) onValueChanged.Raise(std::string(text));
}

void InputField::AdoptText() {
  // The limit goes first because `SetText` applies it: with a limit of 3, "abcd" becomes "abc".
  // Reading the result back makes the next comparison succeed; otherwise each call would send the
  // caret to the end.
  editor_.limit = characterLimit;
  if (text == ToUtf8(editor_.Characters())) return;
  editor_.SetText(text);
  text = ToUtf8(editor_.Characters());
}

void InputField::LateUpdate() {
  Selectable::LateUpdate();
  if (!IsInteractable()) DeactivateInputField();
  Show();
}

void InputField::Show() {
  AdoptText();
  TextBlock& block = textComponent->Block();
  // Wrapping or tags would break the match between stops and character indices.
  block.wordWrap = block.richText = false;
  block.minFontSize = 0;

  const std::u32string composition = composing_ ? ToUtf32(Input::CompositionString()) : U"";
  const std::u32string line =
      std::u32string(editor_.Characters()).insert(editor_.Caret(), composition);
  // Without the keyboard this is 0, which scrolls back to the start of the line.
  const std::size_t caret = focused_ ? editor_.Caret() + composition.size() : 0;
  if (placeholder) placeholder->SetEnabled(line.empty());

  // Scroll no further than keeps the caret in view and the box full.
  const std::vector<Vector2> stops = CaretStops(LayOutText(ToUtf8(line), block, {}, {}));
  const float width = textComponent->GetRectTransform()->GetRect().width;
  // Equal indices are tested first: an empty line has no stops, and a box narrower than one
  // character must still end the search at the caret.
  const auto fit = [&](std::size_t from, std::size_t to) {
    return from == to || stops.at(to).x - stops.at(from).x <= width;
  };
  // With room for five equal characters, a line of eight and the caret at 7, a start of 0 moves up
  // to 2, and characters 2 to 6 are shown.
  firstShown_ = std::min(firstShown_, caret);
  while (firstShown_ > 0 && fit(firstShown_ - 1, line.size())) --firstShown_;
  while (!fit(firstShown_, caret)) ++firstShown_;
  std::size_t end = caret;
  while (end < line.size() && fit(firstShown_, end + 1)) ++end;

  block.text = ToUtf8(line.substr(firstShown_, end - firstShown_));
  textComponent->marks.clear();
  if (focused_) ShowMarks(composition.size());
}

void InputField::ShowMarks(std::size_t composed) {
  TextBlock& block = textComponent->Block();
  if (block.text.empty()) block.text.push_back(' ');  // a line for the caret to stand on
  // The block now holds the visible part alone, so these stops count from `firstShown_`.
  const std::vector<Vector2> stops = CaretStops(block.Layout());
  const float em = block.fontSize;
  const auto mark = [&](std::size_t from, std::size_t to, float height, Color color) {
    const auto stop = [&](std::size_t index) {
      // Clamps to the visible part: with `firstShown_` 4, a selection from 2 to 6 runs from stop 0
      // to stop 2.
      return stops.at(std::min(index - std::min(index, firstShown_), stops.size() - 1));
    };
    // A caret spans no distance, so the minimum gives it its thickness.
    const float width = std::max(stop(to).x - stop(from).x, kStroke * em);
    textComponent->marks.push_back(
        {{stop(from).x, stop(from).y - kMarkDescent * em, width, height * em}, color});
  };

  const Color ink = textComponent->color;
  const std::size_t caret = editor_.Caret() + composed;
  if (composed > 0) mark(editor_.Caret(), caret, kStroke, ink);
  if (editor_.SelectionBegin() != editor_.SelectionEnd()) {
    mark(editor_.SelectionBegin(), editor_.SelectionEnd(), kMarkHeight, selectionColor);
  } else if (Mathf::Repeat(Time::UnscaledTime() - lastTouched_, kBlinkSeconds) <
             kBlinkSeconds / 2) {
    mark(caret, caret, kMarkHeight, ink);
  }
}

}  // namespace tl
