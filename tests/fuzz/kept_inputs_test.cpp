/*
 * Replays the stored inputs of each fuzz target as ordinary tests, one test per target, with the
 * target's name selecting the folder to read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/fuzz/fuzz_targets.h"

namespace tl::fuzz {

// Stands in the namespace of Target so that GoogleTest finds it and prints a name, not raw bytes.
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }

namespace {

std::string ReadBytes(const std::filesystem::path& path) {
  // Binary mode keeps line ends as stored, since they can matter to a target.
  std::ifstream file(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return bytes.str();
}

class KeptInputs : public testing::TestWithParam<Target> {};

/// Every input that once found a fault, or reached far into the code, still passes.
TEST_P(KeptInputs, PassAgain) {
  const std::filesystem::path folder =
      std::filesystem::path(PROJECT_ROOT "/tests/fuzz/inputs") / GetParam().name;
  ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_NO_THROW(GetParam().entry(ReadBytes(entry.path())));
    ++count;
  }
  // An empty folder must fail, or the test would pass without having run anything.
  EXPECT_GT(count, 0);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, KeptInputs, testing::ValuesIn(kTargets),
                         [](const testing::TestParamInfo<Target>& kept) {
                           return std::string(kept.param.name);
                         });

}  // namespace
}  // namespace tl::fuzz
