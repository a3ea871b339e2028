#include "framework/tools/text_tools.h"

#include <stdexcept>

#include "engine/core/strings.h"

namespace tl {

namespace {

// "Not found" is -1 as an unsigned number, which is what a missing marker is meant to count as.
std::size_t EndOfMarker(std::size_t found, std::u32string_view marker) {
  return found + marker.size();
}

std::string Cut(std::u32string_view characters, std::size_t from, std::size_t to) {
  if (from > to || to > characters.size()) {
    throw std::out_of_range("the markers do not enclose a part of '" + ToUtf8(characters) + "'");
  }
  return ToUtf8(characters.substr(from, to - from));
}

}  // namespace

std::string CommonTools::PadNumber(int value, int length) {
  std::string text = std::to_string(value);
  while (std::ssize(text) < length) text.insert(text.begin(), '0');
  return text;
}

namespace HelperUtils {

std::string TextAfter(std::string_view text, std::string_view marker) {
  const std::u32string whole = ToUtf32(text), sought = ToUtf32(marker);
  return Cut(whole, EndOfMarker(whole.find(sought), sought), whole.size());
}

std::string TextAfterLast(std::string_view text, std::string_view marker) {
  const std::u32string whole = ToUtf32(text), sought = ToUtf32(marker);
  return Cut(whole, EndOfMarker(whole.rfind(sought), sought), whole.size());
}

std::string TextBetween(std::string_view text, std::string_view start, std::string_view end) {
  const std::u32string whole = ToUtf32(text), opening = ToUtf32(start);
  return Cut(whole, EndOfMarker(whole.find(opening), opening), whole.find(ToUtf32(end)));
}

std::string JoinNumbers(const std::vector<int>& numbers) {
  std::string text;
  for (const int number : numbers) text += std::to_string(number);
  return text;
}

std::u32string CharsOf(std::string_view text) { return ToUtf32(text); }

std::vector<std::uint8_t> TextToBytes(std::string_view text) { return {text.begin(), text.end()}; }

std::string BytesToText(const std::vector<std::uint8_t>& bytes) {
  return ToUtf8(ToUtf32(std::string(bytes.begin(), bytes.end())));
}

}  // namespace HelperUtils

}  // namespace tl
