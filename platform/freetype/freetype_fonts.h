#pragma once

#include <memory>

#include "engine/text/font_device.h"

namespace tl {

/// The fonts installed on this machine. Nothing is read before the first face is asked for.
class FreeTypeFonts final : public FontDevice {
 public:
  FreeTypeFonts();
  ~FreeTypeFonts() override;

  Typeface* Find(const std::string& family, int weight) override;
  Typeface& LastResort(int weight) override;
  std::vector<bool> LineBreaks(std::u32string_view text) override;

 private:
  class Catalogue;
  std::unique_ptr<Catalogue> catalogue_;
};

}  // namespace tl
