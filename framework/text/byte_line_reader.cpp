#include "framework/text/byte_line_reader.h"

#include "engine/core/strings.h"

namespace tl {
namespace {

constexpr std::string_view kCommentPrefix = "//";

std::string WithLineFeeds(std::string_view text) { return ReplaceAll(text, "\\n", "\n"); }

/// Cuts the line of one record into fields. A quoted field can ask for the line to be lengthened,
/// and the scan then goes on where it stopped: the line is read once, however long it grows.
struct RecordScanner {
  GrowList<std::string>& record;
  std::string line;
  std::size_t start = 0;  // of the field being read
  std::size_t next = 0;   // of the scan
  bool quoted = false;
  int quoteLine = 0;  // where the open quote is

  /// False when the line ends inside a quoted field. `lineNumber` is that of the line's last part.
  bool Scan(int lineNumber) {
    for (std::size_t& i = next; i < line.size(); ++i) {
      const bool last = i + 1 == line.size();
      if (line[i] == ',' && !quoted) {
        record.Add(FieldUpTo(i));
        start = i + 1;
      } else if (line[i] != '"') {
        continue;
      } else if (!quoted) {
        quoted = true;
        quoteLine = lineNumber;
        start = i + 1;
      } else if (!last && line[i + 1] == '"') {
        ++i;
      } else {
        record.Add(ReplaceAll(FieldUpTo(i), "\"\"", "\""));
        if (last) return true;
        quoted = false;
        if (line[i + 1] == ',') start = ++i + 1;
      }
    }
    // A quote opened at the end of the line begins a cell with a line break.
    if (quoted) return false;
    if (start < line.size()) record.Add(FieldUpTo(line.size()));
    return true;
  }

  std::string FieldUpTo(std::size_t end) const { return line.substr(start, end - start); }
};

/// Whether the byte at `offset` ends a line. CR LF ends one line, at its LF.
bool EndsLine(std::string_view bytes, std::size_t offset) {
  return bytes[offset] == '\n' ||
         (bytes[offset] == '\r' && !bytes.substr(offset).starts_with("\r\n"));
}

}  // namespace

ByteLineReader ByteLineReader::Open(const std::string& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) throw DataError(path + ": cannot be read");
  return ByteLineReader(std::make_shared<const std::string>(std::move(*bytes)));
}

std::string ByteLineReader::DecodeUtf8(std::string_view bytes, std::size_t start,
                                       std::size_t count) {
  return ToUtf8(ToUtf32(bytes.substr(start, count)));
}

std::optional<std::string> ByteLineReader::ReadLine(bool skipControl) {
  const std::string_view bytes = buffer_ ? *buffer_ : std::string_view();
  for (; skipControl && CanRead() && static_cast<unsigned char>(bytes[offset_]) < ' '; ++offset_) {
    if (EndsLine(bytes, offset_)) ++lineEnds_;
  }
  if (!CanRead()) {
    offset_ = bytes.size();
    return {};
  }
  const std::size_t end = std::min(bytes.find_first_of("\r\n", offset_), bytes.size());
  // CR LF is one line end, or a cell that spans lines would gain a blank one at each.
  const std::size_t start =
      std::exchange(offset_, end + (bytes.substr(end).starts_with("\r\n") ? 2 : 1));
  lineNumber_ = ++lineEnds_;
  return DecodeUtf8(bytes, start, end - start);
}

std::map<std::string, std::string> ByteLineReader::ReadDictionary() {
  std::map<std::string, std::string> dictionary;
  while (const std::optional<std::string> read = ReadLine()) {
    const std::string_view line = *read;
    if (line.starts_with(kCommentPrefix)) continue;
    // Empty parts do not count, so a run of signs is one separator.
    const std::size_t key = line.find_first_not_of('=');
    const std::size_t sign = line.find('=', key);
    const std::size_t value = line.find_first_not_of('=', sign);
    if (value == line.npos) continue;
    dictionary[std::string(Trim(line.substr(key, sign - key)))] =
        WithLineFeeds(Trim(line.substr(value)));
  }
  return dictionary;
}

const GrowList<std::string>* ByteLineReader::ReadCsv() {
  SharedRecord->Clear();
  RecordScanner scanner{*SharedRecord, {}};
  while (const std::optional<std::string> line = ReadLine(!scanner.quoted)) {
    if (scanner.quoted) scanner.line += '\n';
    scanner.line += WithLineFeeds(*line);
    if (scanner.Scan(lineNumber_)) return &scanner.record;
  }
  if (scanner.quoted) unclosedQuoteLine_ = scanner.quoteLine;
  return nullptr;
}

}  // namespace tl
