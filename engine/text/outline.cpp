#include "engine/text/outline.h"

#include <algorithm>
#include <span>
#include <utility>

namespace tl {
namespace {

constexpr float kHair = 1e-4f;
/// Ems by which a segment's box is widened before boxes are compared, far beyond any rounding.
constexpr float kMargin = 1e-3f;
constexpr int kSegmentsToARow = 8;

float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// Where a segment lies, widened by the margin.
struct Box {
  Vector2 low, high;

  explicit Box(const OutlineSegment& s)
      : low(Vector2{std::min(s.from.x, s.to.x), std::min(s.from.y, s.to.y)} - kMargins),
        high(Vector2{std::max(s.from.x, s.to.x), std::max(s.from.y, s.to.y)} + kMargins) {}

  static constexpr Vector2 kMargins{kMargin, kMargin};
};

bool Meet(const Box& a, const Box& b) {
  return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.y <= b.high.y && b.low.y <= a.high.y;
}

/// A glyph's segments filed on a grid, so that what comes near one segment, or what a line at
/// one height crosses, is found among a few of the hundreds that a glyph has.
class Grid {
 public:
  explicit Grid(const std::vector<OutlineSegment>& outline)
      : outline_(outline), visits_(outline.size(), 0) {
    for (const OutlineSegment& s : outline) boxes_.emplace_back(s);
    low_ = boxes_.front().low, size_ = boxes_.front().high;
    for (const Box& box : boxes_) {
      low_ = {std::min(low_.x, box.low.x), std::min(low_.y, box.low.y)};
      size_ = {std::max(size_.x, box.high.x), std::max(size_.y, box.high.y)};
    }
    size_ = size_ - low_;
    side_ = std::max(1, static_cast<int>(outline.size()) / kSegmentsToARow);
    for (const Box& box : boxes_) {
      spans_.push_back(
          {RowOf(box.low.y), RowOf(box.high.y), ColumnOf(box.low.x), ColumnOf(box.high.x)});
    }
    cells_ = File(side_ * side_, [this](std::size_t i, auto file) {
      const Span& span = spans_[i];
      for (int row = span.firstRow; row <= span.lastRow; ++row) {
        for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
          file(row * side_ + column);
        }
      }
    });
    rows_ = File(side_, [this](std::size_t i, auto file) {
      for (int row = spans_[i].firstRow; row <= spans_[i].lastRow; ++row) file(row);
    });
  }

  const Box& BoxOf(std::size_t segment) const { return boxes_[segment]; }

  /// Calls `visit` once for each segment whose box may meet this one's, itself included, until
  /// it returns false.
  template <class Visit>
  void ForEachNear(std::size_t segment, Visit visit) {
    const Span& span = spans_[segment];
    ++visit_;
    for (int row = span.firstRow; row <= span.lastRow; ++row) {
      for (int column = span.firstColumn; column <= span.lastColumn; ++column) {
        for (const std::size_t i : cells_.In(row * side_ + column)) {
          if (std::exchange(visits_[i], visit_) != visit_ && !visit(i)) return;
        }
      }
    }
  }

  /// Whether the outline winds round the point, counted along a line to its left.
  bool IsInk(Vector2 point) const {
    int winding = 0;
    for (const std::size_t i : rows_.In(RowOf(point.y))) {
      const OutlineSegment& s = outline_[i];
      if ((s.from.y <= point.y) != (s.to.y <= point.y) && XAt(s, point.y) < point.x) {
        winding += Direction(s);
      }
    }
    return winding != 0;
  }

 private:
  /// The cells that a segment's box covers.
  struct Span {
    int firstRow, lastRow, firstColumn, lastColumn;
  };

  /// Segments by place, all in one list.
  struct Places {
    std::vector<std::size_t> starts;  // of each place's segments, and then the end
    std::vector<std::size_t> segments;

    std::span<const std::size_t> In(int place) const {
      const auto at = static_cast<std::size_t>(place);
      return std::span(segments).subspan(starts[at], starts[at + 1] - starts[at]);
    }
  };

  /// `placesOf(segment, file)` calls `file(place)` for each place where the segment lies.
  template <class PlacesOf>
  Places File(int count, PlacesOf placesOf) const {
    Places places{std::vector<std::size_t>(static_cast<std::size_t>(count) + 1, 0), {}};
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      placesOf(i, [&](int place) { ++places.starts[static_cast<std::size_t>(place) + 1]; });
    }
    for (std::size_t place = 1; place < places.starts.size(); ++place) {
      places.starts[place] += places.starts[place - 1];
    }
    places.segments.resize(places.starts.back());
    std::vector<std::size_t> filled(places.starts.begin(), places.starts.end() - 1);
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
      placesOf(i,
               [&](int place) { places.segments[filled[static_cast<std::size_t>(place)]++] = i; });
    }
    return places;
  }

  int RowOf(float y) const { return Place(y, low_.y, size_.y); }
  int ColumnOf(float x) const { return Place(x, low_.x, size_.x); }
  int Place(float at, float start, float length) const {
    const float fraction = length > 0 ? (at - start) / length : 0;
    return Mathf::Clamp(Mathf::FloorToInt(fraction * static_cast<float>(side_)), 0, side_ - 1);
  }

  const std::vector<OutlineSegment>& outline_;
  std::vector<Box> boxes_;
  std::vector<Span> spans_;
  Vector2 low_, size_;            // of all the boxes
  int side_ = 1;                  // cells across and down
  Places cells_;                  // row by row from the bottom
  Places rows_;                   // the cells of each row together
  std::vector<unsigned> visits_;  // when each segment was last looked at
  unsigned visit_ = 0;
};

/// Where others meet the segment, as rising fractions of it, and then 1.
std::vector<float> Cuts(std::size_t index, const std::vector<OutlineSegment>& outline, Grid& grid) {
  std::vector<float> cuts{1};
  const OutlineSegment& segment = outline[index];
  const Vector2 along = segment.to - segment.from;
  grid.ForEachNear(index, [&](std::size_t i) {
    if (!Meet(grid.BoxOf(i), grid.BoxOf(index))) return true;  // a meeting point lies in both boxes
    const Vector2 from = outline[i].from - segment.from, to = outline[i].to - segment.from;
    const float sideFrom = Cross(along, from), sideTo = Cross(along, to);
    if (sideFrom * sideTo > 0 || sideFrom == sideTo) return true;
    const float cut = Cross(from, to) / (sideTo - sideFrom);
    if (cut > kHair && cut < 1 - kHair) cuts.push_back(cut);
    return true;
  });
  std::sort(cuts.begin(), cuts.end());
  return cuts;
}

/// For each segment, the one before it and the one after it on its contour.
std::vector<std::pair<std::size_t, std::size_t>> Neighbours(
    const std::vector<OutlineSegment>& outline) {
  std::vector<std::pair<std::size_t, std::size_t>> neighbours(outline.size());
  for (std::size_t start = 0, end = 0; start < outline.size(); start = end) {
    for (end = start + 1; end < outline.size() && outline[end].from == outline[end - 1].to;) {
      ++end;
    }
    for (std::size_t i = start; i < end; ++i) {
      neighbours[i] = {i == start ? end - 1 : i - 1, i + 1 == end ? start : i + 1};
    }
  }
  return neighbours;
}

}  // namespace

std::vector<OutlineSegment> Silhouette(const std::vector<OutlineSegment>& outline) {
  if (outline.empty()) return {};
  Grid grid(outline);
  const auto neighbours = Neighbours(outline);
  std::vector<OutlineSegment> exposed;
  bool lastExposed = false;  // the piece before, on the same contour
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const OutlineSegment& segment = outline[i];
    const std::size_t before = neighbours[i].first, after = neighbours[i].second;
    // Ink and paper change sides only where segments meet. A segment that nothing but its own
    // neighbours comes near is exposed as the one before it was.
    bool alone = before < i;
    if (alone) {
      grid.ForEachNear(i, [&](std::size_t other) {
        alone = other == i || other == before || other == after ||
                !Meet(grid.BoxOf(other), grid.BoxOf(i));
        return alone;
      });
    }
    if (alone) {
      if (lastExposed) exposed.push_back(segment);
      continue;
    }
    const Vector2 along = Normalized(segment.to - segment.from);
    const Vector2 aside = Vector2{-along.y, along.x} * kHair;
    Vector2 from = segment.from;
    for (const float cut : Cuts(i, outline, grid)) {
      const Vector2 to = Lerp(segment.from, segment.to, cut), middle = (from + to) / 2;
      lastExposed = grid.IsInk(middle + aside) != grid.IsInk(middle - aside);
      if (lastExposed) exposed.push_back({from, to});
      from = to;
    }
  }
  return exposed;
}

}  // namespace tl
