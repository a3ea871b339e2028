#pragma once

#include <string>
#include <vector>

#include "engine/text/markup.h"
#include "engine/text/text_format.h"

namespace tl {

class Typeface;

/// A text's characters with their faces and widths, ready to be broken into lines. Lengths are in
/// ems of the text's size, so one shaping serves every size that shrinking tries.
class ShapedText {
 public:
  struct Character : MarkedCharacter {
    Typeface* face = nullptr;  // none when it leaves no ink
    float advance = 0;
    float gap = 0;  // kerning and spacing before it, unless it begins a line
    bool mayBreakAfter = false;
    bool splitsPhrase = false;  // a line of Japanese that ends after it parts a phrase
  };

  struct Line {
    std::size_t begin = 0, end = 0;
    float width = 0;  // without white space at the end
    float scale = 1;  // of its largest character
  };

  struct Lines {
    std::vector<Line> lines;
    Vector2 extent;
    bool brokeWord = false;
    int splitPhrases = 0;  // lines of Japanese that end inside a phrase
  };

  ShapedText(std::string_view text, const TextFormat& format);

  const std::vector<Character>& Characters() const { return characters_; }
  const std::string& Missing() const { return missing_; }
  float HeightOf(const Line& line) const { return line.scale * lineHeight_; }
  float LineGap() const { return lineGap_; }

  /// Fills each line as far as it goes. A word is broken only when it is wider than a whole line,
  /// and a phrase of Japanese only when it is longer.
  Lines Break(float width) const;

 private:
  void Shape(const Font& font, const TextFormat& format);
  void FindBreaks();
  Line FillLine(std::size_t begin, float width, Lines& lines) const;
  /// Whether a word broken before this character keeps the line rules of Japanese.
  bool MayBreakBefore(std::size_t index) const;

  std::vector<Character> characters_;
  std::string missing_;
  float lineHeight_;
  float lineGap_;
};

}  // namespace tl
