/*
 * Runs the program with command-line options it must refuse and checks what it says. Throughline
 * puts the program's path before the arguments and returns the exit code and the output; a refusal
 * means exit code 2 and a message that quotes the value. The tests also hold the messages, the
 * help and the README to one another, so a change of wording or of scenes may have to be made in
 * several places.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/resource_file.h"
#include "engine/core/strings.h"
#include "tests/support/program_run.h"

namespace tl {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::IsSupersetOf;

ProgramRun Throughline(std::vector<std::string> arguments) {
  arguments.insert(arguments.begin(), THROUGHLINE_PROGRAM);
  return RunProgram(arguments);
}

TEST(Options, ASizeOutOfRangeIsRefusedWithTheRangeThatTheHelpAlsoGives) {
  // 63 and 16385 lie one step outside the range; the other three are not a pair of sides at all.
  for (const char* size : {"63x720", "1280x16385", "1280", "x", "big"}) {
    const ProgramRun run = Throughline({"--size", size});
    EXPECT_EQ(run.exitCode, 2) << size;
    EXPECT_THAT(run.output, AllOf(HasSubstr(size), HasSubstr("each side 64 to 16384")));
  }
  const ProgramRun help = Throughline({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_THAT(help.output, HasSubstr("each side 64 to 16384"));
}

TEST(Options, AnUnknownSceneIsRefusedWithTheScenesThatTheHelpAndTheReadmeName) {
  const ProgramRun run = Throughline({"--scene", "level_edit"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("'level_edit'"));
  const std::string_view kBefore = "there are ", kAfter = " (see --help)";
  // The list is cut out from between two fixed phrases of the message, so both must keep their
  // wording.
  const auto from = run.output.find(kBefore) + kBefore.size();
  const std::string list = run.output.substr(from, run.output.find(kAfter) - from);
  std::vector<std::string> scenes;
  for (const std::string_view scene : Split(list, ',')) scenes.emplace_back(Trim(scene));
  // New scenes may join the list without a change here, but the loop below then expects them in
  // the help and the README.
  EXPECT_THAT(scenes, IsSupersetOf({"level_editor", "map_tool", "splash", "sampler"}));

  const std::string help = Throughline({"--help"}).output;
  const std::string readme = ReadWholeFile(PROJECT_ROOT "/README.md").value();
  // The README's table row for the option, from its first cell up to the line break.
  const std::string row(Split(std::string_view(readme).substr(readme.find("| `--scene")), '\n')[0]);
  for (const std::string& scene : scenes) {
    EXPECT_THAT(help, HasSubstr(scene));
    EXPECT_THAT(row, HasSubstr("`" + scene + "`"));
  }
}

TEST(Options, TheBoardIsRefusedAsAFirstSceneForItDrawsOnlyInsideTheGame) {
  const ProgramRun run = Throughline({"--scene", "board"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_THAT(run.output, HasSubstr("the scene 'board' opens only inside the game"));
}

}  // namespace
}  // namespace tl
