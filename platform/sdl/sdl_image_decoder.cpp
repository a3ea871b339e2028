/*
 * Turns a PNG or SVG file into a bitmap of RGBA rows, bottom row first, on worker threads. Start
 * splits the picture into bands and queues a task for each; the tasks share one Job, which the
 * returned handle owns. The first band to run reads the file, then each band decodes and stores
 * its own rows and counts itself off. Take waits until that count is zero, then hands over the
 * bitmap or throws the stored error.
 */
#include "platform/sdl/sdl_image_decoder.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>

#include "engine/assets/resource_file.h"
#include "engine/core/errors.h"
#include "platform/sdl/sdl_surface.h"
#include "platform/sdl/svg_text.h"
#include "platform/sdl/worker_pool.h"

namespace tl {
namespace {

constexpr int kPixelsPerBand = 128 * 1024;

/// What the bands of one image share.
class Job {
 public:
  // The bitmap starts as opaque because the bands can only clear that flag; its bytes are
  // allocated later, in Open.
  Job(const ImageFile& image, int width, int height, ImageDecoder::Alpha alpha, int bands)
      : image_(image), alpha_(alpha), bitmap_{width, height, {}, true}, remaining_(bands) {}

  // Failures are caught here because a pool task must not throw. A failed band still lowers the
  // count, or Take would wait forever.
  void Run(Band band) {
    bool opaque = false;
    std::string error;
    try {
      // Other bands block here until Open has returned, so the contents and the buffer's size are
      // settled before they are used.
      std::call_once(opened_, [this] { Open(); });
      opaque = Store(*Decode(band), band);
    } catch (const std::exception& failure) {
      error = image_.file + ": " + failure.what();
    }
    const std::lock_guard lock(mutex_);
    bitmap_.opaque &= opaque;
    if (!error.empty()) error_ = error;
    --remaining_;
    done_.notify_all();
  }

  bool IsDone() {
    const std::lock_guard lock(mutex_);
    return remaining_ == 0;
  }

  // The bitmap is moved out, so the pixels can be taken only once.
  Bitmap Take() {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return remaining_ == 0; });
    if (!error_.empty()) throw DataError(error_);
    return std::move(bitmap_);
  }

 private:
  std::size_t RowSize() const { return std::size_t{4} * bitmap_.width; }

  void Open() {
    contents_ = ReadWholeFile(image_.file);
    bitmap_.bytes.resize(RowSize() * bitmap_.height);
  }

  SurfacePtr Decode(Band band) const {
    if (!contents_) throw DataError("cannot be read");
    // The stream reads from this string without copying it, so the string must live until the
    // surface is loaded.
    const std::string bytes = image_.isVector
                                  ? FitSvg(*contents_, image_, bitmap_.width, bitmap_.height, band)
                                  : *contents_;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SurfacePtr surface(IMG_LoadTyped_RW(stream, SDL_TRUE, image_.isVector ? "SVG" : "PNG"));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
      surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    // Catches a failed load and a failed conversion alike.
    if (!surface) throw DataError(SDL_GetError());
    // Store copies by the band's size, so a surface of another size would make it read the wrong
    // memory.
    if (surface->w != bitmap_.width || surface->h != band.height) {
      throw DataError("it does not have the size that it states");
    }
    return surface;
  }

  /// True when the band is known to be opaque.
  bool Store(const SDL_Surface& surface, Band band) {
    // Bands count from the top but the bitmap from the bottom: in a height of 100, the band with
    // top 0 and height 25 fills rows 75 to 99, its first row going to 99.
    std::uint8_t* bottom = &bitmap_.bytes[RowSize() * (bitmap_.height - band.top - band.height)];
    for (int row = 0; row < band.height; ++row) {
      std::memcpy(bottom + RowSize() * (band.height - 1 - row),
                  static_cast<const std::uint8_t*>(surface.pixels) +
                      static_cast<std::ptrdiff_t>(row) * surface.pitch,
                  RowSize());
    }
    return alpha_ == ImageDecoder::Alpha::Premultiplied &&
           Premultiply(bottom, RowSize() / 4 * band.height);
  }

  const ImageFile image_;
  const ImageDecoder::Alpha alpha_;
  std::once_flag opened_;
  std::optional<std::string> contents_;
  Bitmap bitmap_;  // each band writes its own rows

  std::mutex mutex_;
  std::condition_variable done_;
  int remaining_;
  std::string error_;
};

struct JobHandle final : Decoding {
  std::shared_ptr<Job> job;

  bool IsDone() const override { return job->IsDone(); }
  Bitmap Take() override { return job->Take(); }
};

}  // namespace

SdlImageDecoder::SdlImageDecoder() : workers_(std::make_unique<WorkerPool>()) {
  IMG_Init(IMG_INIT_PNG);  // here, because it is not safe on several threads at once
}

SdlImageDecoder::~SdlImageDecoder() = default;

std::unique_ptr<Decoding> SdlImageDecoder::Start(const ImageFile& image, int width, int height,
                                                 Alpha alpha) {
  // A picture of 1024 by 1024 gives 8 bands. A PNG is decoded whole, as one band.
  const int bands = image.isVector ? std::clamp(width * height / kPixelsPerBand, 1, height) : 1;
  auto handle = std::make_unique<JobHandle>();
  handle->job = std::make_shared<Job>(image, width, height, alpha, bands);
  for (int i = 0; i < bands; ++i) {
    // Rounding both edges alike leaves no gap or overlap: height 10 in 3 bands gives heights 3, 3
    // and 4.
    const int top = height * i / bands;
    const Band band{top, height * (i + 1) / bands - top};
    // The weak pointer lets a dropped handle cancel the bands that have not begun.
    workers_->Add([wanted = std::weak_ptr(handle->job), band] {
      if (const std::shared_ptr<Job> job = wanted.lock()) job->Run(band);
    });
  }
  return handle;
}

}  // namespace tl
