#pragma once

#include "engine/core/application.h"

namespace tl {

/// The desktop's clipboard and browser.
class SdlShell final : public Shell {
 public:
  void OpenUrl(const std::string& url) override;
  std::string Clipboard() override;
  void SetClipboard(const std::string& text) override;
};

}  // namespace tl
