/*
 * Reads the input as a dictionary and, where a form with CR LF line ends exists, requires that
 * form to read the same, then checks each key and value of the first reading and that its reader
 * has nothing left.
 */
#include "engine/core/strings.h"
#include "framework/text/byte_line_reader.h"
#include "tests/fuzz/fuzz_run.h"
#include "tests/fuzz/fuzz_targets.h"

namespace tl::fuzz {
namespace {

// Compares the text with its round trip through code points, so a byte sequence that decoding has
// to alter fails.
bool IsUtf8(const std::string& text) { return ToUtf8(ToUtf32(text)) == text; }

}  // namespace

/// A file of `key = value` lines.
void ReadKeyValues(std::string_view input) {
  ByteLineReader reader(std::make_shared<const std::string>(input));
  const std::map<std::string, std::string> dictionary = reader.ReadDictionary();
  if (const std::optional<std::string> crLf = WithCrLf(input)) {
    Require(
        ByteLineReader(std::make_shared<const std::string>(*crLf)).ReadDictionary() == dictionary,
        "a file reads the same with either line end");
  }
  for (const auto& [key, value] : dictionary) {
    Require(key.find_first_of("\r\n=") == key.npos, "a key is one line and holds no sign");
    Require(Trim(key) == key, "a key is trimmed");
    Require(IsUtf8(key) && IsUtf8(value), "what is read is UTF-8");
  }
  Require(!reader.CanRead(), "the whole file is read");
}

}  // namespace tl::fuzz
