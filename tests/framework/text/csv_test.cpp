/*
 * Feeds small texts to the line reader and to the table built on it, and checks the records, the
 * lookups and the reported errors. The reader returns one record at a time and a null pointer at
 * the end. The table takes the first record as its column names and indexes the rows by their
 * first cell. Bad data is reported in the log, which a test empties through TakeErrors.
 */
#include "framework/text/csv_table.h"

#include <chrono>

#include "tests/support/engine_test.h"

namespace tl {
namespace {

using CsvTest = EngineTest;

// The name "fixture" is what the error messages are expected to quote.
AssetRef<TextAsset> Asset(std::string text) {
  return MakeAsset<TextAsset>(TextAsset{"fixture", std::move(text)});
}

TEST_F(CsvTest, ReadsRecords) {
  // Blank lines give no record, a written \n becomes a line break, and CRLF within quotes shrinks
  // to LF. A tab is dropped but a space stays. Text before an opening quote is lost, and a quote
  // that never closes costs its whole record.
  const std::pair<const char*, const char*> cases[] = {
      {"a,b\n1,2", "[a][b];[1][2];"},
      {"a,b\r\n\r\n1,2\r\n", "[a][b];[1][2];"},
      {"a,b,\na,,b", "[a][b];[a][][b];"},
      {R"("x,""y""",z)", R"([x,"y"][z];)"},
      {"\"a\nb\",c", "[a\nb][c];"},
      {"\"a\r\nb\"", "[a\nb];"},
      {R"(a\nb,"c\nd")", "[a\nb][c\nd];"},
      {"\ta\n b", "[a];[ b];"},
      {R"(lost"kept",z)", "[kept][z];"},
      {R"("a"b,c)", R"([a][a"b][c];)"},
      {"a\n\"never closed\nb", "[a];"},
      {"\xFF,é", "[\uFFFD][é];"},
      {"a,\"\nb\"\nc,d", "[a][\nb];[c][d];"},
      {"\"\r\nb\",c\r\nd", "[\nb][c];[d];"},
      {"a,\"", ""},
  };
  for (const auto& [data, expected] : cases) {
    ByteLineReader reader(Asset(data));
    std::string records;
    while (const auto* record = reader.ReadCsv()) {
      // The brackets make empty fields visible: "a,,b" gives [a][][b].
      for (const std::string& field : *record) records += "[" + field + "]";
      records += ";";
    }
    EXPECT_EQ(records, expected) << data;
  }
}

TEST_F(CsvTest, ReadsKeysAndValuesFromAFile) {
  // Lines that are comments or lack a separator, a key or a value are skipped. The split is at the
  // first equals sign, so "e=f" stays whole, and the later "d" wins.
  WriteResource("pairs.txt", "a = b c\n// x = y\nbare\n=v\nk=\nd = 1\nd = e=f\\ng");
  const std::map<std::string, std::string> expected{{"a", "b c"}, {"d", "e=f\ng"}};
  EXPECT_EQ(ByteLineReader::Open(folder + "/resources/pairs.txt").ReadDictionary(), expected);
  EXPECT_THROW(ByteLineReader::Open(folder + "/none"), DataError);
}

TEST_F(CsvTest, TableSkipsBadRowsAndIndexesTheLaterOfTwins) {
  const CsvTable table(Asset("id,text\n7,old\na,b,c\n\nk,v\n7,v\n"));
  EXPECT_NE(TakeErrors().find("a | b | c"), std::string::npos);
  // The row with three cells is dropped, but both rows with the key 7 count.
  EXPECT_EQ(table.RowCount(), 3);
  EXPECT_EQ(table.Get(7, "text"), "v");
  EXPECT_EQ(table.Get("absent", "any"), "");
  EXPECT_THROW(table.Get("k", "absent"), std::out_of_range);
  // Rows 1 and 2 both hold "v", and the later is found. The replaced row 0 cannot be found by
  // "old".
  EXPECT_EQ(table.FindRow("text", "v"), &table.RowAt(2));
  EXPECT_EQ(table.FindRow("text", "old"), nullptr);

  for (const char* headless : {"", "id\nk"}) {
    EXPECT_EQ(CsvTable(Asset(headless)).Get("k", "id"), "");
    EXPECT_NE(TakeErrors(), "");
  }
}

TEST_F(CsvTest, ACellThatBeginsWithALineBreakCostsNoLaterRow) {
  const CsvTable table(Asset("id,text\nfirst,\"\nlong text\"\nsecond,plain\n"));
  EXPECT_EQ(TakeErrors(), "");
  EXPECT_EQ(table.RowCount(), 2);
  EXPECT_EQ(table.Get("first", "text"), "\nlong text");
  EXPECT_EQ(table.Get("second", "text"), "plain");
}

TEST_F(CsvTest, AQuoteLeftOpenIsReportedWithItsLineAndCostsOneReading) {
  // A long tail after the open quote: a reader that searched to the end again from every line
  // would take time growing with the square of the length.
  std::string lines;
  for (int line = 0; line < 20'000; ++line) lines += "lost,words\r\n";
  const std::pair<std::string, const char*> cases[] = {
      {"id,text\n\n\r\n1,\"open\n" + lines, "line 4"},
      {"id,text\r\n1,\"a\nb\",c\"d\r\n" + lines, "line 3"},
      {"\"id\n\r,text\n" + lines, "line 1"},
  };
  for (const auto& [data, place] : cases) {
    const auto start = std::chrono::steady_clock::now();
    const CsvTable table(Asset(data));
    // Reading the text once takes a few milliseconds; reading it again at every line, a minute.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << place;
    EXPECT_EQ(table.RowCount(), 0);
    const std::string errors = TakeErrors();
    EXPECT_NE(errors.find("'fixture'"), std::string::npos) << errors;
    EXPECT_NE(errors.find(std::string("quote on ") + place), std::string::npos) << errors;
  }
}

}  // namespace
}  // namespace tl
