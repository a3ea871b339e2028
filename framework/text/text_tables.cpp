/*
 * Holds the language list, the texts of one language and the label layouts, each in a map keyed by
 * text. A load goes from the resource through `LoadTable` and `IndexTable` to an indexing
 * callback, which builds a new map and swaps it in at the end. Which table to read is found by
 * looking the language up in the list, so the list has to be loaded before the texts. Listeners to
 * `LanguageChanged` then fetch their texts again.
 */
#include "framework/text/text_tables.h"

#include "engine/core/debug.h"
#include "engine/core/strings.h"
#include "framework/text/csv_table.h"
#include "framework/text/game_settings.h"
#include "framework/tools/generic_tools.h"

namespace tl::TextTables {
namespace {

constexpr char kLanguageList[] = "text/languages";
constexpr char kTableFolder[] = "text/tables/";

/// For what is awkward to type, or to see, in a cell.
constexpr std::pair<std::string_view, std::string_view> kEscapes[] = {
    {"{br}", "\n"},    {"{comma}", ", "},    {"{quote}", "\""},
    {"{colon}", ": "}, {"{nbsp}", "\u00A0"}, {"{wbr}", "\u200B"}};

Static<std::map<std::string, TextEntry>> texts;
Static<std::map<std::string, tl::LanguageRecord>> languages;
Static<std::map<std::string, LabelLayoutRecord>> layouts;
Static<bool> initialised;

bool LoadTexts(LanguageId language) {
  const tl::LanguageRecord record = LanguageRecord(language);
  if (!record.found) {
    Debug::LogError("The language {} is not in '{}'", NameOf(language), kLanguageList);
  }
  // A language outside the list has no table name, so nothing is loaded for it.
  return record.found && LoadTable(kTableFolder + record.tableName, &IndexTexts);
}

}  // namespace

void Init() {
  if (*initialised) return;
  LoadTable(kLanguageList, &IndexLanguages);
  LoadLayouts();
  // Each failure moves the current language on, to the device's and then to English. If English
  // fails too, the loop stops and the game runs without texts.
  while (!LoadTexts(GameSettings::CurrentLanguage())) {
    if (!GameSettings::FallBackLanguage()) break;
  }
  // Listeners run before the flag is set, so they still see `Initialised` as false.
  LanguageChanged->Raise();
  *initialised = true;
}

bool Initialised() { return *initialised; }

void LoadLanguage(LanguageId language) {
  LoadTexts(language);
  // Raised even when the load failed; listeners then refresh from the texts that were kept.
  LanguageChanged->Raise();
}

bool LoadTable(const std::string& path, void (*callback)(const CsvTable&)) {
  const AssetRef<TextAsset> asset = Resources::Load<TextAsset>(path);
  if (!asset) {
    Debug::LogError("There is no table '{}'", path);
    return false;
  }
  return IndexTable(asset, callback);
}

// The try block covers the whole body, so it catches what the reading of the table throws as well
// as the callback. Only std::logic_error is turned into false, which includes std::out_of_range
// and std::invalid_argument; other exceptions pass on.
bool IndexTable(const AssetRef<TextAsset>& asset, void (*callback)(const CsvTable&)) try {
  callback(CsvTable(asset));
  return true;
} catch (const std::logic_error& error) {
  Debug::LogError("The table '{}' cannot be used: {}", asset->name, error.what());
  return false;
}

void LoadLayouts() {
  // Emptied first, so a missing asset means no layouts rather than the old ones.
  layouts->clear();
  const AssetRef<LabelLayoutAsset> asset = LabelLayoutAsset::Instance();
  if (!asset) return;
  if (asset->Records.empty()) Debug::Log("No label has a layout of its own");
  for (const LabelLayoutRecord& record : asset->Records) {
    // `emplace` does not overwrite, and its `second` is false for a name already taken. The throw
    // is not caught here, and the layouts before the duplicate stay in the map.
    if (!layouts->emplace(record.name, record).second) {
      throw std::invalid_argument("Two label layouts are named '" + record.name + "'");
    }
  }
}

void IndexLanguages(const CsvTable& table) {
  // Filled aside, so a throw halfway leaves `languages` untouched.
  std::map<std::string, tl::LanguageRecord> indexed;
  for (const CsvTable::Row& row : table.Rows()) {
    const std::string& key = table.Cell(row, "id");
    if (key.empty()) continue;
    // One row that names no language must not cost the others, and with them every text.
    const std::optional<int> id = TableOf(LanguageId{}).TryParse(key);
    if (!id) {
      Debug::LogError(
          "The language list '{}' has a row whose id '{}' is no language; it is left out",
          table.Name(), key);
      continue;
    }
    // The key stays as text and must be the plain number, such as "1002" for English, because
    // `LanguageRecord` searches for exactly that. Of two rows with one id, the later wins.
    indexed[key] = {true, key, table.Cell(row, "table"), table.Cell(row, "name"),
                    static_cast<LanguageId>(*id)};
  }
  *languages = std::move(indexed);
}

void IndexTexts(const CsvTable& table) {
  std::map<std::string, TextEntry> indexed;
  for (const CsvTable::Row& row : table.Rows()) {
    const std::string& key = table.Cell(row, "id");
    std::string text = table.Cell(row, kTextColumn);
    // The cell "Yes{comma}no" becomes "Yes, no"; the space is part of the replacement.
    for (const auto& [token, meaning] : kEscapes) text = ReplaceAll(text, token, meaning);
    if (!key.empty()) indexed[key] = {true, key, std::move(text)};
  }
  *texts = std::move(indexed);
}

// References and iterators to entries of these maps do not outlive the next load, which replaces
// the contents.
const std::map<std::string, TextEntry>& Texts() { return *texts; }
const std::map<std::string, tl::LanguageRecord>& Languages() { return *languages; }
const std::map<std::string, LabelLayoutRecord>& Layouts() { return *layouts; }

tl::LanguageRecord LanguageRecord(LanguageId language) {
  return GenericTools::SafeGet(std::to_string(static_cast<int>(language)), *languages);
}

TextEntry TextEntryOf(int id) { return GenericTools::SafeGet(std::to_string(id), *texts); }

std::string GetTextById(int id) { return TextEntryOf(id).text; }

std::string GetTextById(std::string_view memberName) {
  return GetTextById(ParseEnum<TextId>(memberName));
}

std::optional<std::string> GetText(const std::string& key) {
  const TextEntry entry = GenericTools::SafeGet(key, *texts);
  // `IndexTexts` leaves out rows without an id, so the empty key has no entry; it falls through to
  // the empty text of the default record.
  if (!entry.found && !key.empty()) return {};
  return entry.text;
}

}  // namespace tl::TextTables
