#include "framework/text/csv_table.h"
#include "engine/assets/text_asset.h"
#include "framework/text/text_tables.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace tl::fuzz {

/// A table of texts, read and indexed as the text tables read the list of languages and a
/// language's texts.
void ReadCsvTable(std::string_view input) {
  FuzzRun run;
  const auto asset = MakeAsset<TextAsset>(TextAsset{"fuzz", std::string(input)});
  const tl::CsvTable table(asset);
  for (const tl::CsvTable::Row& row : table.Rows()) {
    Require(!row.empty() && row.size() <= table.Header().size(), "a row has the header's width");
  }
  for (const auto& [key, index] : table.RowIndex()) {
    Require(table.GetRow(key) == &table.RowAt(index), "a row is found by its key");
  }

  if (const std::optional<std::string> crLf = WithCrLf(input)) {
    const tl::CsvTable other(MakeAsset<TextAsset>(TextAsset{"fuzz", *crLf}));
    Require(other.Header() == table.Header() && other.Rows() == table.Rows(),
            "a table reads the same with either line end");
  }

  // What a table that cannot be used must leave as it was.
  TextTables::IndexTexts(tl::CsvTable(MakeAsset<TextAsset>(TextAsset{"texts", "id,text\n1,Go\n"})));
  TextTables::IndexLanguages(tl::CsvTable(
      MakeAsset<TextAsset>(TextAsset{"languages", "id,table,name\n1002,english,E\n"})));
  if (!TextTables::IndexTable(asset, &TextTables::IndexTexts)) {
    Require(TextTables::GetText("1") == "Go", "a table that fails keeps the old texts");
  }
  if (!TextTables::IndexTable(asset, &TextTables::IndexLanguages)) {
    Require(TextTables::LanguageRecord(LanguageId::English).found,
            "a table that fails keeps the old languages");
  }
}

}  // namespace tl::fuzz
