/*
 * Judges a laid-out text by missing glyphs, then by fit, then by spare width, and reports the
 * first failure with the sizes behind it.
 */
#include "tests/support/text_margin.h"

namespace tl {
namespace {

constexpr float kSpareAcross = 0.5f;  // of the text's size

}  // namespace

testing::AssertionResult FitsWithAMargin(const TextBlock& text) {
  const TextLayout& layout = text.Layout();
  const auto failure = [&](const char* what) {
    return testing::AssertionFailure()
           << '"' << text.text << "\" " << what << ": its lines take " << layout.bounds.width
           << " by " << layout.bounds.height << " at size " << layout.fontSize << ", its box is "
           << layout.box.width << " by " << layout.box.height;
  };
  if (!layout.missing.empty()) return failure("has no glyph for some characters");
  if (!layout.fits) return failure("does not fit");
  // At size 40 the box must be at least 20 wider than the lines; exactly 20 passes.
  if (layout.box.width - layout.bounds.width < kSpareAcross * layout.fontSize) {
    return failure("fills its box");
  }
  return testing::AssertionSuccess();
}

}  // namespace tl
