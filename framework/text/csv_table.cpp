/*
 * Reads a whole CSV asset in the constructor into rows of cells by column name, and then answers
 * lookups from memory. ReadRows takes the header first, because AddRow measures each later record
 * and names its cells by it. Searches by value go through the indexed keys, so they pass over a
 * row whose key a later row has taken.
 */
#include "framework/text/csv_table.h"

#include "engine/core/debug.h"

namespace tl {

CsvTable::CsvTable(const AssetRef<TextAsset>& asset) : name_(asset->name), Reader(asset) {
  ReadRows();
  if (const std::optional<int> line = Reader.UnclosedQuoteLine()) {
    Debug::LogError("The table '{}' has a quote on line {} that is never closed, and ends there",
                    name_, *line);
  }
}

void CsvTable::ReadRows() {
  // Copied, because the next ReadCsv refills the same shared record.
  if (const auto* header = Reader.ReadCsv()) header_.assign(header->begin(), header->end());
  if (header_.size() < 2) {
    Debug::LogError("The table '{}' needs a header of two columns or more", name_);
    return;
  }
  while (const GrowList<std::string>* record = Reader.ReadCsv()) {
    if (record->size == 0) break;
    // A line with just a comma gives one empty field and is passed over without a log entry.
    const bool blank = record->size == 1 && (*record)[0].empty();
    if (!blank) AddRow(*record);
  }
}

void CsvTable::AddRow(const GrowList<std::string>& record) {
  // An empty last field is not in the record: under three columns 1,x, has two fields and is
  // refused, while 1,x,"" has three.
  if (static_cast<std::size_t>(record.size) != header_.size()) {
    std::string fields = record[0];
    for (int i = 1; i < record.size; ++i) fields += " | " + record[i];
    Debug::LogError("A row of the table '{}' does not match its header: {}", name_, fields);
    return;
  }
  // RowCount is still the place of the row about to be added. With the keys 7, 8, 7 the index ends
  // with 7 at 2 and 8 at 1, and keys_ holds 7 once, in first place.
  if (rowIndex_.insert_or_assign(record[0], RowCount()).second) keys_.push_back(record[0]);
  Row& row = rows_.emplace_back();
  for (std::size_t i = 0; i < header_.size(); ++i) row[header_[i]] = record.buffer[i];
}

const CsvTable::Row* CsvTable::GetRow(const std::string& rowKey) const {
  const auto found = rowIndex_.find(rowKey);
  return found == rowIndex_.end() ? nullptr : &RowAt(found->second);
}

std::string CsvTable::Get(const std::string& rowKey, const std::string& column) const {
  const Row* row = GetRow(rowKey);
  return row ? Cell(*row, column) : "";
}

const std::string& CsvTable::Cell(const Row& row, const std::string& column) const {
  const auto cell = row.find(column);
  if (cell != row.end()) return cell->second;
  throw std::out_of_range("The table '" + name_ + "' has no column '" + column + "'");
}

const CsvTable::Row* CsvTable::FindRow(const std::string& column, const std::string& value) const {
  return FindRow(std::vector{column}, std::vector{value});
}

const CsvTable::Row* CsvTable::FindRow(const std::vector<std::string>& columns,
                                       const std::vector<std::string>& values) const {
  if (columns.empty()) return nullptr;
  for (const std::string& key : keys_) {
    const Row* row = GetRow(key);
    // Counts matches up to the first difference. With fewer values than columns, at() throws
    // std::out_of_range if all the given values match.
    std::size_t equal = 0;
    while (equal < columns.size() && Cell(*row, columns[equal]) == values.at(equal)) ++equal;
    if (equal == columns.size()) return row;
  }
  return nullptr;
}

}  // namespace tl
