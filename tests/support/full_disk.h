#pragma once

#include <sys/resource.h>

#include <csignal>

namespace tl {

/// While it lasts, no file of this process grows past a few bytes, as on a full disk: a write
/// that would fails. Processes forked before it are not touched.
class FullDisk {
 public:
  FullDisk();
  ~FullDisk() { Mend(); }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  /// There is room again.
  void Mend();

 private:
  rlimit limit_{};
  void (*handler_)(int) = nullptr;
  bool mended_ = false;
};

}  // namespace tl
