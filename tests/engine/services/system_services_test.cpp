/*
 * Checks random numbers, secure random bytes and the starting of other programs. Ranges are tested
 * by drawing often enough that each allowed value turns up, and arguments by a small shell script
 * that writes what it received to a file.
 */
#include <array>
#include <climits>
#include <set>

#include "engine/assets/resource_file.h"
#include "engine/services/random.h"
#include "tests/support/engine_test.h"

namespace tl {
namespace {

using SystemServices = EngineTest;

TEST_F(SystemServices, RandomRangesAreCoveredAndNeverLeft) {
  std::set<int> upward, downward;
  // Whichever way the range runs, its first bound can be drawn and its second cannot. With three
  // possible values, 200 draws practically never miss one.
  for (int i = 0; i < 200; ++i) {
    upward.insert(Random::Range(-1, 2));
    downward.insert(Random::Range(2, -1));
    // This range is wider than an int can express, so a plain subtraction of the bounds would
    // overflow.
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_NEAR(Random::Range(4.0f, 6.0f), 5, 1);
  }
  EXPECT_EQ(upward, (std::set{-1, 0, 1}));
  EXPECT_EQ(downward, (std::set{0, 1, 2}));
  EXPECT_EQ(SeededRandom(7).Next(0, INT_MAX), SeededRandom(7).Next(0, INT_MAX));
  EXPECT_NE(SeededRandom(7).Next(0, INT_MAX), SeededRandom(8).Next(0, INT_MAX));
  EXPECT_THROW(SeededRandom(7).Next(1, 0), std::out_of_range);
}

TEST_F(SystemServices, SecureBytesDiffer) {
  std::array<std::uint8_t, 16> first{}, second{};
  FillSecureRandom(first);
  FillSecureRandom(second);
  EXPECT_NE(first, second);
}

TEST_F(SystemServices, ProcessArgumentsArriveUnread) {
  // The script puts each argument in brackets, which makes empty ones and the borders between them
  // visible.
  WriteResource("list.sh", "printf '[%s]' \"$@\" > out; exit 3");
  const std::string place = folder + "/resources";
  // Quotes group and a backslash keeps a quote, but nothing is expanded or redirected: $HOME;* and
  // >d arrive as plain text. The result is the script's exit code.
  EXPECT_EQ(ExecuteProcess("sh", R"(list.sh  "a b" "" $HOME;* \"c\" >d)", place), 3);
  EXPECT_EQ(ReadWholeFile(place + "/out"), R"([a b][][$HOME;*]["c"][>d])");
  EXPECT_THROW(ExecuteProcess("./no such program", ""), std::runtime_error);
}

}  // namespace
}  // namespace tl
