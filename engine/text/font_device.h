#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/outline.h"

namespace tl {

/// The machine has no font at all.
struct NoFontError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One weight of one family. Lengths are in ems from the pen on the baseline, y upward. A
/// character that the face lacks is drawn as the face's empty box.
class Typeface {
 public:
  virtual ~Typeface() = default;

  virtual bool Has(char32_t character) = 0;
  virtual float Advance(char32_t character) = 0;
  virtual float Kerning(char32_t left, char32_t right) = 0;
  virtual std::vector<OutlineSegment> Outline(char32_t character) = 0;
};

/// The device that knows the machine's fonts, and the rules of line breaking. It owns the faces.
class FontDevice {
 public:
  virtual ~FontDevice() = default;

  /// The nearest weight (400 is regular, 700 bold); none when the family is not installed.
  virtual Typeface* Find(const std::string& family, int weight) = 0;

  /// The machine's own plain face. Throws `NoFontError`; a host can ask at launch, to find out.
  virtual Typeface& LastResort(int weight) = 0;

  /// For each character, whether a line may end after it.
  virtual std::vector<bool> LineBreaks(std::u32string_view text) = 0;
};

}  // namespace tl
