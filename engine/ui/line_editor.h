#pragma once

#include <algorithm>
#include <string>

namespace tl {

struct InputEvent;

/// One line being edited: its characters, a caret, and the selection between that and an anchor.
class LineEditor {
 public:
  int limit = 0;  // characters; 0: none

  const std::u32string& Characters() const { return characters_; }
  std::size_t Caret() const { return caret_; }
  std::size_t SelectionBegin() const { return std::min(caret_, anchor_); }
  std::size_t SelectionEnd() const { return std::max(caret_, anchor_); }

  /// Replaces everything, and leaves the caret at the end.
  void SetText(std::string_view text);
  /// Replaces the selection. Control characters, and what exceeds the limit, are left out.
  void Insert(std::string_view text);
  void MoveCaret(std::size_t place, bool selecting);

  /// The keys that move, select, delete, and use the clipboard.
  void Press(const InputEvent& key);

 private:
  void PressShortcut(const InputEvent& key);
  bool HasSelection() const { return caret_ != anchor_; }

  std::u32string characters_;
  std::size_t caret_ = 0, anchor_ = 0;
};

}  // namespace tl
