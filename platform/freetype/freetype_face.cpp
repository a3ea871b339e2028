/*
 * Reads one font face through two libraries: FreeType gives the outlines and glyph numbers,
 * HarfBuzz the widths and kerning. Both count in the font's own units, which emsPerUnit_ turns
 * into ems. Outline hands a Flattener to FreeType, which calls it back for every move, line and
 * curve, and the pieces gather in its segments. Kerning shapes a pair once through ShapePair and
 * remembers the answer.
 */
#include "platform/freetype/freetype_face.h"

#include <freetype/ftoutln.h>

#include <algorithm>
#include <utility>

namespace tl {
namespace {

/// From here on the scripts are set on a fixed grid, without kerning.
constexpr char32_t kFirstEastAsian = U'\u2E80';

/// Turns a glyph's curves into straight pieces.
struct Flattener {
  static constexpr float kTolerance = 0.0008f;  // ems

  float emsPerUnit;
  Vector2 pen = {};
  std::vector<OutlineSegment> segments = {};

  Vector2 Point(const FT_Vector* point) const {
    return Vector2{static_cast<float>(point->x), static_cast<float>(point->y)} * emsPerUnit;
  }

  void LineTo(Vector2 end) { segments.push_back({std::exchange(pen, end), end}); }

  // Cuts a cubic curve at equal steps of t. It strays from its chords by at most 0.75 * bend /
  // pieces squared, so a bend of 0.1 ems gives the root of 93.75, rounded up to 10 pieces. Without
  // any bend, a single line to the end remains.
  void CurveTo(Vector2 b, Vector2 c, Vector2 end) {
    const Vector2 a = pen;
    const float bend = std::max((a - b * 2 + c).Magnitude(), (b - c * 2 + end).Magnitude());
    const int pieces = Mathf::CeilToInt(std::sqrt(0.75f * bend / kTolerance));
    for (int i = 1; i < pieces; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(pieces), s = 1 - t;
      LineTo(a * (s * s * s) + b * (3 * s * s * t) + c * (3 * s * t * t) + end * (t * t * t));
    }
    LineTo(end);
  }

  static int Move(const FT_Vector* to, void* self) {
    Flattener& f = *static_cast<Flattener*>(self);
    f.pen = f.Point(to);
    return 0;
  }
  static int Line(const FT_Vector* to, void* self) {
    Flattener& f = *static_cast<Flattener*>(self);
    f.LineTo(f.Point(to));
    return 0;
  }
  static int Conic(const FT_Vector* control, const FT_Vector* to, void* self) {
    Flattener& f = *static_cast<Flattener*>(self);
    const Vector2 middle = f.Point(control), end = f.Point(to);
    // The same curve as a cubic: its control points lie two thirds of the way from either end to
    // the conic's one.
    f.CurveTo(Lerp(f.pen, middle, 2.0f / 3), Lerp(end, middle, 2.0f / 3), end);
    return 0;
  }
  static int Cubic(const FT_Vector* b, const FT_Vector* c, const FT_Vector* to, void* self) {
    Flattener& f = *static_cast<Flattener*>(self);
    f.CurveTo(f.Point(b), f.Point(c), f.Point(to));
    return 0;
  }
};

}  // namespace

// The new object takes the face over; a face without outlines is closed here. The library must
// outlive the object, as closing it closes its faces too.
std::unique_ptr<Typeface> FreeTypeFace::Open(FT_Library library, const char* file, int index) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file, index, &face) != 0) return nullptr;
  if (FT_IS_SCALABLE(face)) return std::make_unique<FreeTypeFace>(face, file, index);
  FT_Done_Face(face);
  return nullptr;
}

FreeTypeFace::FreeTypeFace(FT_Face face, const char* file, int index)
    : face_(face), emsPerUnit_(1.0f / face->units_per_EM) {
  const CHandle<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file));
  const CHandle<hb_face_t, hb_face_destroy> tables(
      hb_face_create(bytes.get(), static_cast<unsigned>(index)));
  // The font keeps a reference to the face, and the face to the file's bytes, so both local
  // handles may go. With no scale set, it measures in font units.
  shaper_.reset(hb_font_create(tables.get()));
}

float FreeTypeFace::Advance(char32_t character) {
  const hb_position_t units = hb_font_get_glyph_h_advance(shaper_.get(), GlyphOf(character));
  return static_cast<float>(units) * emsPerUnit_;
}

float FreeTypeFace::Kerning(char32_t left, char32_t right) {
  if (left >= kFirstEastAsian || right >= kFirstEastAsian) return 0;
  // The left character fills the upper half of the key, so AV and VA have entries of their own.
  const auto [entry, isNew] = kerning_.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) entry->second = ShapePair(left, right);
  return entry->second;
}

float FreeTypeFace::ShapePair(char32_t left, char32_t right) {
  const std::uint32_t pair[] = {left, right};
  const CHandle<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_add_utf32(buffer.get(), pair, 2, 0, 2);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(shaper_.get(), buffer.get(), nullptr, 0);

  // A pair that the font would replace, by a ligature say, keeps its plain widths.
  unsigned count = 0;
  const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
  if (count != 2 || glyphs[0].codepoint != GlyphOf(left)) return 0;
  const hb_glyph_position_t* at = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // With 1000 units to the em, a left glyph of 650 that shaping narrows to 600 gives -0.05.
  return static_cast<float>(at[0].x_advance + at[1].x_offset) * emsPerUnit_ - Advance(left);
}

std::vector<OutlineSegment> FreeTypeFace::Outline(char32_t character) {
  static constexpr FT_Outline_Funcs kSteps{
      &Flattener::Move, &Flattener::Line, &Flattener::Conic, &Flattener::Cubic, 0, 0};
  Flattener flattener{emsPerUnit_};
  const bool read = FT_Load_Glyph(face_.get(), GlyphOf(character), FT_LOAD_NO_SCALE) == 0 &&
                    FT_Outline_Decompose(&face_->glyph->outline, &kSteps, &flattener) == 0;
  if (!read) return {};
  return std::move(flattener.segments);
}

}  // namespace tl
