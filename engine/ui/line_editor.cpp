/*
 * Edits a line by means of two indices, `caret_` and `anchor_`, with the selection between them.
 * Typing, pasting, cutting, deleting and replacing everything all end in `Insert`, which swaps the
 * selection for new characters and puts both indices behind them.
 */
#include "engine/ui/line_editor.h"

#include "engine/core/application.h"
#include "engine/core/strings.h"
#include "engine/input/input_device.h"

namespace tl {

void LineEditor::SetText(std::string_view text) {
  anchor_ = 0;
  caret_ = characters_.size();
  Insert(text);
}

void LineEditor::Insert(std::string_view text) {
  std::u32string typed = ToUtf32(text);
  // Line breaks go too, so several pasted lines become one.
  std::erase_if(typed, [](char32_t c) { return c < U' ' || c == U'\x7F'; });
  const std::size_t place = SelectionBegin();
  characters_.erase(place, SelectionEnd() - place);
  if (limit > 0) {
    const std::size_t most = static_cast<std::size_t>(limit);
    // The selection is already erased and makes room: at a limit of 5, "hello" with two characters
    // selected takes two new ones. The inner minimum avoids wrapping below zero when the text
    // exceeds the limit.
    typed = typed.substr(0, most - std::min(most, characters_.size()));
  }
  characters_.insert(place, typed);
  MoveCaret(place + typed.size(), false);
}

void LineEditor::MoveCaret(std::size_t place, bool selecting) {
  caret_ = std::min(place, characters_.size());
  if (!selecting) anchor_ = caret_;
}

void LineEditor::Press(const InputEvent& key) {
  // `after` may pass the end; `MoveCaret` clamps it.
  const std::size_t before = caret_ > 0 ? caret_ - 1 : 0, after = caret_ + 1;
  const bool collapses = HasSelection() && !key.shift;
  switch (key.key) {
    case KeyCode::LeftArrow:
      return MoveCaret(collapses ? SelectionBegin() : before, key.shift);
    case KeyCode::RightArrow:
      return MoveCaret(collapses ? SelectionEnd() : after, key.shift);
    case KeyCode::Home:
      return MoveCaret(0, key.shift);
    case KeyCode::End:
      return MoveCaret(characters_.size(), key.shift);
    case KeyCode::Backspace:
    case KeyCode::Delete:
      // Selects the neighbouring character for `Insert` to remove; at either end of the line
      // nothing gets selected.
      if (!HasSelection()) MoveCaret(key.key == KeyCode::Delete ? after : before, true);
      return Insert("");
    default:
      if (key.control) PressShortcut(key);
  }
}

void LineEditor::PressShortcut(const InputEvent& key) {
  if (key.key == KeyCode::A) {
    anchor_ = 0;
    caret_ = characters_.size();
  } else if (key.key == KeyCode::V) {
    Insert(Application::Clipboard());
  } else if ((key.key == KeyCode::C || key.key == KeyCode::X) && HasSelection()) {
    Application::SetClipboard(
        ToUtf8(characters_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin())));
    if (key.key == KeyCode::X) Insert("");
  }
}

}  // namespace tl
