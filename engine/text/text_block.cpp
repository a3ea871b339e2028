/*
 * Caches a text's layout and preferred size, and computes them again on request once the text,
 * format, box or pivot differs.
 */
#include "engine/text/text_block.h"

namespace tl {

const TextLayout& TextBlock::Layout() const {
  const TextFormat& format = *this;
  const Rect box = TextBox();
  const Vector2 pivot = TextPivot();
  // Revision 0 forces the first layout, even when all inputs equal their defaults.
  if (revision_ == 0 || text != laidOut_.text || format != laidOut_.format || box != laidOut_.box ||
      pivot != laidOut_.pivot) {
    layout_ = LayOutText(text, format, box, pivot);
    laidOut_ = {text, format, box, pivot};
    preferredSize_.reset();
    ++revision_;
  }
  return layout_;
}

Vector2 TextBlock::PreferredSize() const {
  // Called for its side effect: it drops a stale preferred size.
  Layout();
  if (!preferredSize_) {
    preferredSize_ = {MeasureText(text, *this).x, MeasureText(text, *this, TextBox().width).y};
  }
  return *preferredSize_;
}

}  // namespace tl
