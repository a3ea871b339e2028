#pragma once

#include <vector>

#include "framework/text/byte_line_reader.h"

namespace tl {

/// A CSV file with a header. Its rows are kept in file order, and found by their first field.
class CsvTable {
 public:
  /// Cells by column name.
  using Row = std::map<std::string, std::string>;

  /// A record of the wrong width is logged and skipped. Without a header of two columns or more
  /// the fault is logged and the table is empty. A quote that is never closed is logged with its
  /// line, and the table ends before its record.
  explicit CsvTable(const AssetRef<TextAsset>& asset);
  static CsvTable Load(const AssetRef<TextAsset>& asset) { return CsvTable(asset); }

  /// The asset's, for messages.
  const std::string& Name() const { return name_; }
  const std::string& SourceText() const { return *Reader.Buffer(); }
  const std::vector<std::string>& Header() const { return header_; }
  const std::vector<Row>& Rows() const { return rows_; }
  /// Places in `Rows`. Of two rows with one key, it has the later.
  const std::map<std::string, int>& RowIndex() const { return rowIndex_; }

  int RowCount() const { return static_cast<int>(rows_.size()); }
  const Row& RowAt(int index) const { return rows_.at(static_cast<std::size_t>(index)); }

  /// None when there is no such row.
  const Row* GetRow(const std::string& rowKey) const;
  const Row* GetRow(int rowKey) const { return GetRow(std::to_string(rowKey)); }

  /// Empty when there is no such row. Throws std::out_of_range for an unknown column.
  std::string Get(const std::string& rowKey, const std::string& column) const;
  std::string Get(int rowKey, const std::string& column) const {
    return Get(std::to_string(rowKey), column);
  }
  const std::string& Cell(const Row& row, const std::string& column) const;

  /// The first indexed row that has these values; none when no column is given.
  const Row* FindRow(const std::string& column, const std::string& value) const;
  const Row* FindRow(const std::vector<std::string>& columns,
                     const std::vector<std::string>& values) const;

 private:
  void ReadRows();
  void AddRow(const GrowList<std::string>& record);

  std::string name_;
  ByteLineReader Reader;
  std::vector<std::string> header_;
  std::vector<Row> rows_;
  std::map<std::string, int> rowIndex_;
  std::vector<std::string> keys_;  // of the index, in the order first met
};

}  // namespace tl
