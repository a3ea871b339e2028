#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/text_asset.h"
#include "framework/tools/grow_list.h"

namespace tl {

/// Reads UTF-8 data, forward only, as lines, as CSV records or as `key = value` pairs. In records
/// and values a backslash and an n stand for a line feed.
class ByteLineReader {
 public:
  using Bytes = std::shared_ptr<const std::string>;

  /// What `ReadCsv` fills, for every reader: copy it before reading on.
  static inline Static<GrowList<std::string>> SharedRecord;

  /// The bytes are shared, not copied, and may be none.
  explicit ByteLineReader(Bytes bytes) : buffer_(std::move(bytes)) {}
  explicit ByteLineReader(const AssetRef<TextAsset>& asset) : buffer_(asset, &asset->text) {}

  /// Throws `DataError` when the file cannot be read.
  static ByteLineReader Open(const std::string& path);

  /// Each byte that is not valid becomes U+FFFD.
  static std::string DecodeUtf8(std::string_view bytes, std::size_t start, std::size_t count);

  const Bytes& Buffer() const { return buffer_; }
  std::size_t Offset() const { return offset_; }
  bool CanRead() const { return buffer_ && offset_ < buffer_->size(); }

  /// Up to the next line end (LF, CR, or CR LF); none at the end. `skipControl` first passes over
  /// all control bytes, and so over blank lines.
  std::optional<std::string> ReadLine(bool skipControl = true);

  /// The rest of the data. Lines that start with `//` are comments.
  std::map<std::string, std::string> ReadDictionary();

  /// `SharedRecord`, or none at the end of the data. An empty last field is left out. A record
  /// whose quote is never closed is none, and ends the reading.
  const GrowList<std::string>* ReadCsv();
  /// Where the quote opened, once `ReadCsv` has met the end of the data inside it.
  std::optional<int> UnclosedQuoteLine() const { return unclosedQuoteLine_; }

 private:
  Bytes buffer_;
  std::size_t offset_ = 0;
  int lineEnds_ = 0;    // before `offset_`
  int lineNumber_ = 0;  // of the line read last, from 1
  std::optional<int> unclosedQuoteLine_;
};

}  // namespace tl
