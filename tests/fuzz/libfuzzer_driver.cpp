// The fuzzer's entry, built once for each target with THROUGHLINE_FUZZ_TARGET naming it. The
// replaying test builds this file empty.
#ifdef THROUGHLINE_FUZZ_TARGET

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "tests/fuzz/fuzz_targets.h"

namespace {

const tl::fuzz::Target& Chosen() {
  static const auto* found =
      std::ranges::find(tl::fuzz::kTargets, THROUGHLINE_FUZZ_TARGET, &tl::fuzz::Target::name);
  if (found == std::end(tl::fuzz::kTargets)) std::abort();
  return *found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Chosen().entry({reinterpret_cast<const char*>(data), size});
  return 0;
}

#endif
