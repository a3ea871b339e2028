#include "tests/support/full_disk.h"

namespace tl {
namespace {

constexpr rlim_t kRoom = 16;  // bytes

}  // namespace

FullDisk::FullDisk() {
  getrlimit(RLIMIT_FSIZE, &limit_);
  handler_ = std::signal(SIGXFSZ, SIG_IGN);  // so that a write fails in place of the process
  const rlimit tight{kRoom, limit_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &tight);
}

void FullDisk::Mend() {
  if (mended_) return;
  mended_ = true;
  setrlimit(RLIMIT_FSIZE, &limit_);
  std::signal(SIGXFSZ, handler_);
}

}  // namespace tl
