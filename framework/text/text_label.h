#pragma once

#include <string>

#include "engine/text/tmp_text.h"

namespace tl {

/// Makes one label from a prefab and drives it: the caption of a card.
class TextLabel {
 public:
  std::string PrefabPath = "cards/label";

  /// In the current language's font. Throws when the prefab is missing or has no text.
  void Create(const Ref<Transform>& parent);
  /// The label goes with its parent; nothing is left to free.
  void Release() {}

  const Ref<TMP_Text>& Label() const { return label_; }

  /// Places and sizes the label as the layout of that name says, if there is one.
  void ApplyLayout(const std::string& name);
  void SetSize(float width, float height);
  Vector2 GetSize() const;

  void SetText(const std::string& text);
  void SetAlignment(TextAlignmentOptions alignment) { label_->alignment = alignment; }
  /// Aligns left if the text holds `[left]`, else in the centre. Gives the text without it.
  std::string ChooseAlignment(const std::string& text);
  /// `[#D1495B]` begins a colour, and `[#]` ends it.
  static std::string ExpandTokens(std::string_view text);

  /// Without a label the setters do nothing, and the getters log it and give zero.
  void SetLocalPosition(float x, float y, float z);
  void SetLocalScale(float x, float y, float z);
  Vector3 GetLocalPosition() const;
  Vector3 GetLocalScale() const;

 private:
  Vector3 Read(Vector3 (Transform::*property)() const) const;

  Ref<TMP_Text> label_;
};

}  // namespace tl
