/*
 * Keeps the fonts of each language and puts the current language's font on a text. Awake makes the
 * table the shared instance and copies its entries into a map. The static Apply methods then go
 * through Assign, which finds the entry and reports whether the font really changed, so that
 * follow-up work on the text is done just then.
 */
#include "framework/text/font_table.h"

#include "engine/core/debug.h"
#include "engine/core/describe.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/text_mesh.h"
#include "engine/text/tmp_text.h"
#include "framework/text/game_settings.h"

namespace tl {
namespace {

/// Whether the text's font has changed.
bool Assign(const Ref<TextBlock>& text, AssetRef<Font> FontEntry::*kind) {
  if (!*FontTable::Instance) return false;
  const AssetRef<Font>& font = FontTable::Instance->Lookup(GameSettings::CurrentLanguage()).*kind;
  if (!font || text->font == font) return false;
  text->font = font;
  return true;
}

}  // namespace

void FontEntry::Describe(Type<FontEntry>& type) {
  type.Field("language", &FontEntry::language)
      .Field("font", &FontEntry::font)
      .Field("tmpFont", &FontEntry::tmpFont);
}

REGISTER_TYPE(FontTable, RuvoBehaviour);
void FontTable::Describe(Type<FontTable>& type) {
  type.Field("DefaultEntry", &FontTable::DefaultEntry).Field("Entries", &FontTable::Entries);
}

void FontTable::Awake() {
  RuvoBehaviour::Awake();
  *Instance = this;
  Build();
}

void FontTable::Build() {
  for (const FontEntry& entry : Entries) {
    // An emplace leaves the first entry in place. The map holds copies, so a later change to
    // Entries does not reach Lookup.
    if (!byLanguage_.emplace(entry.language, entry).second) {
      Debug::LogError("The font table lists {} twice", NameOf(entry.language));
    }
  }
}

const FontEntry& FontTable::Lookup(LanguageId language) const {
  const auto found = byLanguage_.find(language);
  // The default stands in for a whole missing entry, not for one missing font: a text whose
  // language is listed without a tmpFont keeps the font it had.
  return found == byLanguage_.end() ? DefaultEntry : found->second;
}

void FontTable::ApplyUiTextFont(const Ref<TextBlock>& text) { Assign(text, &FontEntry::font); }

void FontTable::ApplyTextMeshFont(const Ref<TextMesh>& text) {
  if (!Assign(text, &FontEntry::font)) return;
  if (const Ref<MeshRenderer> renderer = text->GetComponent<MeshRenderer>()) {
    renderer->sharedMaterial = Font::GetMaterial();
  }
}

void FontTable::ApplyTmpTextFont(const Ref<TMP_Text>& text) { Assign(text, &FontEntry::tmpFont); }

void FontTable::ApplyTmpFont(const Ref<TMP_Text>& text) {
  if (Assign(text, &FontEntry::tmpFont)) text->UpdateFontAsset();
}

}  // namespace tl
