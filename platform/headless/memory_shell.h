#pragma once

#include "engine/core/application.h"

namespace tl {

/// A clipboard of its own, and a list of the links that would have opened.
struct MemoryShell final : Shell {
  std::vector<std::string> openedUrls;
  std::string clipboard;

  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  std::string Clipboard() override { return clipboard; }
  void SetClipboard(const std::string& text) override { clipboard = text; }
};

}  // namespace tl
