#pragma once

#include <map>
#include <vector>

#include "engine/text/font.h"
#include "framework/behaviour/ruvo_behaviour.h"
#include "framework/text/language_id.h"

namespace tl {

class TextBlock;
class TextMesh;
class TMP_Text;

struct FontEntry {
  LanguageId language = LanguageId::None;
  AssetRef<Font> font;
  AssetRef<TMP_FontAsset> tmpFont;

  static void Describe(Type<FontEntry>& type);
};

/// The fonts of each language. A text's `bold` outlasts a change of font.
class FontTable : public RuvoBehaviour {
 public:
  /// The one that woke last.
  static inline Static<Ref<FontTable>> Instance;

  FontEntry DefaultEntry;
  std::vector<FontEntry> Entries;

  /// Of two entries for one language the first holds, and the second is logged.
  void Build();

  const FontEntry& Lookup(LanguageId language) const;
  AssetRef<Font> GetFont(LanguageId language) const { return Lookup(language).font; }
  AssetRef<TMP_FontAsset> GetTmpFont(LanguageId language) const { return Lookup(language).tmpFont; }

  /// Each gives a text the current language's font. Nothing without a table, or without that font.
  static void ApplyUiTextFont(const Ref<TextBlock>& text);
  static void ApplyTextMeshFont(const Ref<TextMesh>& text);
  static void ApplyTmpTextFont(const Ref<TMP_Text>& text);
  /// These two also rebuild the text at once.
  static void ApplyTmpFont(const Ref<TMP_Text>& text);
  static void ApplyTmp3DFont(const Ref<TMP_Text>& text) { ApplyTmpFont(text); }

  static void Describe(Type<FontTable>& type);

 protected:
  void Awake() override;

 private:
  std::map<LanguageId, FontEntry> byLanguage_;
};

}  // namespace tl
