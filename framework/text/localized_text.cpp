/*
 * Puts a text of the tables on whichever text component the object has. A change of language, the
 * start and a new key all lead through `Refresh` to `SetText`, which writes the text and then
 * applies the font. Texts can also be set directly, past the key.
 */
#include "framework/text/localized_text.h"

#include "engine/core/describe.h"
#include "engine/text/text_mesh.h"
#include "engine/text/tmp_text.h"
#include "engine/ui/text.h"
#include "framework/text/font_table.h"
#include "framework/text/text_tables.h"

namespace tl {

REGISTER_TYPE(LocalizedText, LanguageFollower);
void LocalizedText::Describe(Type<LocalizedText>& type) {
  type.Field("Key", &LocalizedText::Key)
      .Method("Refresh", &LocalizedText::Refresh)
      .Method("SetKey", &LocalizedText::SetKey)
      .Method("SetKeyName", &LocalizedText::SetKeyName)
      .Method("SetText", &LocalizedText::SetText);
}

void LocalizedText::Start() {
  LanguageFollower::Start();
  Refresh();
}

void LocalizedText::Refresh() {
  // An id without a row gives an empty text, which clears what was shown.
  if (Key != TextId::None) SetText(TextTables::GetTextById(Key));
}

void LocalizedText::SetKey(TextId id) {
  Key = id;
  Refresh();
}

void LocalizedText::SetKeyName(const std::string& memberName) {
  // `Key` stays as it was, so if it is set, the next change of language puts the key's text back.
  // An unknown name throws before the shown text is touched.
  SetText(TextTables::GetTextById(memberName));
}

void LocalizedText::SetText(const std::string& text) {
  // The font is applied with every text, so a change of language brings the new font along with
  // the new words.
  if (const Ref<Text> plain = GetComponent<Text>()) {
    plain->text = text;
    FontTable::ApplyUiTextFont(plain);
  } else if (const Ref<TextMesh> mesh = GetComponent<TextMesh>()) {
    mesh->text = text;
    FontTable::ApplyTextMeshFont(mesh);
  } else if (const Ref<TMP_Text> rich = GetComponent<TMP_Text>()) {
    rich->text = text;
    FontTable::ApplyTmpTextFont(rich);
  }
}

std::string LocalizedText::GetText() const {
  if (const Ref<Text> plain = GetComponent<Text>()) return plain->text;
  if (const Ref<TextMesh> mesh = GetComponent<TextMesh>()) return mesh->text;
  return "";
}

}  // namespace tl
