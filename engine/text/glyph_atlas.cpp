#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

#include "engine/render/texture.h"
#include "engine/text/distance_field.h"
#include "engine/text/font_device.h"
#include "engine/text/text_layout.h"

namespace tl {
namespace {

constexpr int kPageSize = 2048;

/// A field rounds corners off by about one of its own pixels, which only headings would show.
constexpr float kHeadingSize = 64;
constexpr float kBodyPixelsPerEm = 48;
constexpr float kHeadingPixelsPerEm = 112;

/// Fewer are built one by one, as they are found.
constexpr std::size_t kFieldsWorthThreads = 64;
constexpr unsigned kMostThreads = 4;
constexpr std::size_t kFieldsToABatch = 1024;  // whose outlines are held at once

/// Stands in the key for every character that a face lacks: all of them show its box.
constexpr char32_t kLacking = 0x110000;  // past the last code point

Static<GlyphAtlas> atlas;

Rect Divided(int x, int y, int width, int height, float unit) {
  const auto part = [unit](int pixels) { return static_cast<float>(pixels) / unit; };
  return {part(x), part(y), part(width), part(height)};
}

}  // namespace

GlyphAtlas& GlyphAtlas::Get() { return *atlas; }

GlyphAtlas::GlyphAtlas() { OpenPage(); }

std::pair<GlyphAtlas::Key, float> GlyphAtlas::KeyOf(Typeface& face, char32_t character,
                                                    float fontSize) {
  const float pixelsPerEm = fontSize > kHeadingSize ? kHeadingPixelsPerEm : kBodyPixelsPerEm;
  return {{&face, face.Has(character) ? character : kLacking, pixelsPerEm}, pixelsPerEm};
}

GlyphAtlas::Glyph GlyphAtlas::Find(Typeface& face, char32_t character, float fontSize) {
  const auto [key, pixelsPerEm] = KeyOf(face, character, fontSize);
  auto known = glyphs_.find(key);
  if (known == glyphs_.end()) {
    const Glyph glyph = Place(DistanceField::Of(face.Outline(character), pixelsPerEm), pixelsPerEm);
    known = glyphs_.emplace(key, glyph).first;
  }
  const Glyph& glyph = known->second;
  for (Shelves& page : pages_) {
    if (page.texture == glyph.page) page.lastUse = ++uses_;
  }
  return glyph;
}

void GlyphAtlas::Prepare(std::span<const PlacedCharacter> characters) {
  struct Wanted {
    Key key;
    float pixelsPerEm;
    const PlacedCharacter* character;
    std::vector<OutlineSegment> outline = {};  // read beforehand: a face serves one thread
    DistanceField field = {};
  };
  std::vector<Wanted> wanted;
  std::set<Key> seen;
  for (const PlacedCharacter& c : characters) {
    if (!c.face) continue;
    const auto [key, pixelsPerEm] = KeyOf(*c.face, c.code, c.size);
    if (!glyphs_.contains(key) && seen.insert(key).second) wanted.push_back({key, pixelsPerEm, &c});
  }
  if (wanted.size() < kFieldsWorthThreads) return;

  const auto threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads);
  for (auto batch = std::span(wanted); !batch.empty();) {
    const auto now = batch.first(std::min(batch.size(), kFieldsToABatch));
    batch = batch.subspan(now.size());
    for (Wanted& glyph : now) glyph.outline = glyph.character->face->Outline(glyph.character->code);
    std::atomic<std::size_t> next = 0;
    const auto build = [&] {
      for (std::size_t i; (i = next++) < now.size();) {
        now[i].field = DistanceField::Of(now[i].outline, now[i].pixelsPerEm);
      }
    };
    {
      std::vector<std::jthread> helpers(threads - 1);
      for (std::jthread& helper : helpers) helper = std::jthread(build);
      build();
    }
    for (Wanted& glyph : now) {
      glyphs_.emplace(glyph.key, Place(glyph.field, glyph.pixelsPerEm));
      glyph = {};  // done with its outline and its field
    }
  }
}

GlyphAtlas::Glyph GlyphAtlas::Place(const DistanceField& field, float pixelsPerEm) {
  ++built_;
  if (field.values.empty()) return {};
  Shelves* page = &pages_.back();
  if (page->x + field.width > kPageSize) {
    page->x = 0;
    page->y += std::exchange(page->shelfHeight, 0);
  }
  if (page->y + field.height > kPageSize) {
    OpenPage();
    page = &pages_.back();
  }

  page->texture->Write({page->x, page->y, field.width, field.height}, field.values);
  Glyph glyph{Divided(field.left, field.bottom, field.width, field.height, pixelsPerEm),
              Divided(page->x, page->y, field.width, field.height, kPageSize), page->texture};
  page->x += field.width;
  page->shelfHeight = std::max(page->shelfHeight, field.height);
  return glyph;
}

void GlyphAtlas::OpenPage() {
  if (pages_.size() == kPagesKept) {
    // The page used longest ago goes, with its glyphs; texts on it keep it while they last.
    const auto oldest = std::ranges::min_element(pages_, {}, &Shelves::lastUse);
    std::erase_if(glyphs_, [&](const auto& entry) { return entry.second.page == oldest->texture; });
    pages_.erase(oldest);
  }
  pages_.push_back(
      {MakeAsset<Texture>(kPageSize, kPageSize, TextureFormat::Coverage), 0, 0, 0, ++uses_});
}

}  // namespace tl
