#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/asset_ref.h"
#include "engine/core/event.h"
#include "framework/text/label_layout_asset.h"
#include "framework/text/language_id.h"
#include "framework/text/text_id.h"

namespace tl {

class CsvTable;
struct TextAsset;

struct TextEntry {
  bool found = false;
  std::string key, text;
};

struct LanguageRecord {
  bool found = false;
  std::string key, tableName, displayName;
  LanguageId id = LanguageId::None;
};

/// The list of languages, the texts of the current one, and the layouts of labels. docs/text.md
/// has the files' formats.
namespace TextTables {

inline constexpr char kTextColumn[] = "text";

/// Raised after every load of a language.
inline Static<Event<>> LanguageChanged;

/// Once in a run, after `GameSettings::Init`. A language without texts gives way to one with.
void Init();
bool Initialised();

/// A table that is missing is logged, and the texts stay as they were.
void LoadLanguage(LanguageId language);
/// False, with an error in the log, when there is no such resource.
bool LoadTable(const std::string& path, void (*callback)(const CsvTable&));
/// Reads the table and hands it to `callback`. False, with an error that names the table, when it
/// lacks a column that the callback reads or holds a key that it cannot take.
bool IndexTable(const AssetRef<TextAsset>& asset, void (*callback)(const CsvTable&));
void LoadLayouts();
/// Both replace what they index as a whole, or throw and leave it as it was. A row of the
/// language list whose id is no language is logged and left out.
void IndexLanguages(const CsvTable& table);
void IndexTexts(const CsvTable& table);

const std::map<std::string, TextEntry>& Texts();
const std::map<std::string, tl::LanguageRecord>& Languages();
const std::map<std::string, LabelLayoutRecord>& Layouts();

/// Both give a record that is not `found` when there is none.
tl::LanguageRecord LanguageRecord(LanguageId language);
TextEntry TextEntryOf(int id);

/// Empty when there is no such text.
std::string GetTextById(int id);
inline std::string GetTextById(TextId id) { return GetTextById(static_cast<int>(id)); }
/// Throws std::invalid_argument when `TextId` has no member of that name.
std::string GetTextById(std::string_view memberName);

/// None for an unknown key, and empty for the empty one.
std::optional<std::string> GetText(const std::string& key);

}  // namespace TextTables
}  // namespace tl
