#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/program_run.h"

namespace tl {
namespace {

using testing::AllOf;
using testing::HasSubstr;

ProgramRun Throughline(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), THROUGHLINE_PROGRAM);
  return RunProgram(arguments);
}

TEST(Options, ASizeOutOfRangeIsRefusedWithTheRangeThatTheHelpAlsoGives) {
  for (const char* size : {"63x720", "1280x16385", "1280", "x", "big"}) {
    const ProgramRun run = Throughline({"--size", size});
    EXPECT_EQ(run.exitCode, 2) << size;
    EXPECT_THAT(run.output, AllOf(HasSubstr(size), HasSubstr("each side 64 to 16384")));
  }
  const ProgramRun help = Throughline({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.output, HasSubstr("each side 64 to 16384"));
}

TEST(Options, AnUnknownSceneIsRefusedWithTheScenesThatThereAre) {
  const ProgramRun run = Throughline({"--scene", "level_edit"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("'level_edit'"));
  for (const char* scene : {"level_editor", "map_tool", "splash", "dials"}) {
    EXPECT_THAT(run.output, HasSubstr(scene));
  }
}

}  // namespace
}  // namespace tl
