#pragma once

#include "framework/text/language_follower.h"
#include "framework/text/text_id.h"

namespace tl {

/// Shows one text of the tables, in the current language and its font, on the object's `Text`,
/// `TextMesh` or rich text: the first of these that it has.
class LocalizedText : public LanguageFollower {
 public:
  TextId Key = TextId::None;  // none: the text is left alone

  void Refresh();
  void SetKey(TextId id);
  /// Shows the text of that `TextId` member, without making it the key.
  void SetKeyName(const std::string& memberName);

  void SetText(const std::string& text);
  /// Of a `Text` or a `TextMesh` only; else empty.
  std::string GetText() const;

  static void Describe(Type<LocalizedText>& type);

 protected:
  void Start() override;
  void FollowLanguage() override { Refresh(); }
};

}  // namespace tl
