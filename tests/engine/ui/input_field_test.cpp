/*
 * Types, pastes, clicks and composes in a text field by queueing input events, and checks both the
 * stored text and what is displayed. SetUp ends with a tap on the field, which gives it the focus
 * that the typing relies on. Each helper sends one event and steps, so its effect can be checked
 * at once.
 */
#include "engine/ui/input_field.h"

#include "tests/support/canvases.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

class InputFieldTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn(CanvasWith(R"(
- name: field
  rect: {size: [400, 100]}
  components: {Image: {}, InputField: {textComponent: line, placeholder: hint}}
  children:
    - {name: hint, rect: {inset: 0}, components: {Text: {text: Name}}}
    - {name: line, rect: {inset: 0}, components: {Text: {fontSize: 50, alignment: MiddleLeft}}})"));
    field = The<InputField>("field");
    Tap(kMiddle);
  }

  void Send(InputEvent::Kind kind, std::string text) {
    input.queue.push_back({.kind = kind, .text = std::move(text)});
    Step();
  }
  void Type(std::string text) { Send(InputEvent::Kind::Text, std::move(text)); }
  void Shortcut(KeyCode key) {
    input.queue.push_back({.kind = InputEvent::Kind::KeyDown, .key = key, .control = true});
    Step();
  }
  // This may differ from the field's text, as when a composition is under way or a long line has
  // scrolled.
  const std::string& Shown() const { return field->textComponent->Block().text; }

  Ref<InputField> field;
};

TEST_F(InputFieldTest, EditsByCharactersWithinItsLimit) {
  field->characterLimit = 5;
  EXPECT_TRUE(field->placeholder->Enabled());
  Type("王小明");
  EXPECT_FALSE(field->placeholder->Enabled());
  PressKey(KeyCode::LeftArrow);
  PressKey(KeyCode::Backspace);
  // The caret stands between 王 and 明 after 小 was removed. The newline is dropped, and the limit of
  // 5 leaves room for three characters, abc. Ideographs count as one each, not by their bytes.
  shell.SetClipboard("a\nbcdef");
  Shortcut(KeyCode::V);
  EXPECT_EQ(field->text, "王abc明");

  PressKey(KeyCode::Home);
  // At the start of the text Backspace has nothing to remove; Delete then takes 王.
  PressKey(KeyCode::Backspace);
  PressKey(KeyCode::Delete);
  Shortcut(KeyCode::A);
  Shortcut(KeyCode::X);
  EXPECT_EQ(shell.Clipboard(), "abc明");
  EXPECT_EQ(field->text, "");
}

TEST_F(InputFieldTest, ThePointerPlacesTheCaretAndSelects) {
  Type("一二三四五");  // 50 pixels each, from the field's left edge
  const Vector2 left = kMiddle - Vector2{200, 0};
  // The caret goes to the nearest gap: 60 is closest to 50, behind the first character.
  Tap(left + Vector2{60, 0});
  Type("〇");
  EXPECT_EQ(field->text, "一〇二三四五");
  // With six characters now, 240 is nearest to the gap at 250 and 110 to the one at 100. That
  // selects 二三四, dragged backwards, and typing replaces it.
  Drag(left + Vector2{240, 0}, left + Vector2{110, 0});
  Type("-");
  EXPECT_EQ(field->text, "一〇-五");
}

TEST_F(InputFieldTest, ACompositionIsShownButIsNotYetText) {
  Type("王");
  Send(InputEvent::Kind::Composition, "ming");
  // During a composition these keys belong to the input method, so they neither delete 王 nor
  // submit.
  PressKey(KeyCode::Backspace);
  PressKey(KeyCode::Return);
  EXPECT_EQ(Shown(), "王ming");
  EXPECT_EQ(field->text, "王");
  Type("明");
  EXPECT_EQ(Shown(), "王明");
}

TEST_F(InputFieldTest, ALongLineScrollsWithTheCaret) {
  // The field is 400 wide and holds eight of the ten characters, the last eight while the caret is
  // at the end.
  Type("一二三四五六七八九十");
  EXPECT_EQ(Shown(), "三四五六七八九十");
  PressKey(KeyCode::Home);
  EXPECT_EQ(Shown(), "一二三四五六七八");
  field->text = "<b>";
  Step();
  EXPECT_TRUE(field->textComponent->Block().Layout().characters[0].face) << "tags are not read";
}

TEST_F(InputFieldTest, ReturnSubmitsAndAListenerMayCarryOn) {
  std::string submitted;
  field->onSubmit.Add([&](const std::string& line) {
    field->text.clear();
    submitted += line + ";";
    // Return ends the editing, so without this the second word would not be taken.
    field->ActivateInputField();
  });
  for (const char* line : {"one", "two"}) {
    Type(line);
    PressKey(KeyCode::Return);
  }
  EXPECT_EQ(submitted, "one;two;");
  EXPECT_TRUE(input.takingText);

  // A tap outside the field takes the focus away, and what is typed then is not entered.
  Tap({5, 5});
  Type("lost");
  EXPECT_FALSE(input.takingText);
  EXPECT_EQ(field->text, "");
}

}  // namespace
}  // namespace tl
