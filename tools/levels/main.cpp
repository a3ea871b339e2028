/*
 * Runs one of three commands: solve checks and solves levels, design prints a new one, and show
 * draws the board through a solution. Options are bound to local variables, and the work happens
 * in callbacks that the library calls during parsing, once the values are in place. A failure in
 * that work is thrown up to main, which turns it into one message and an exit status of 1.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <stdexcept>

#include "engine/core/counted.h"
#include "tools/levels/designer.h"
#include "tools/levels/formats.h"
#include "tools/levels/solver.h"

namespace tl::levels {
namespace {

/// The drags go to the standard output, as a solution file; the figures to the standard error.
void SolveFile(const std::string& file) {
  const Board board = LoadBoard(file);
  if (const auto faults = board.Faults(); !faults.empty()) {
    throw std::runtime_error(fmt::format("{}: {}", file, fmt::join(faults, "; ")));
  }
  const Solution solution = Solve(board);
  if (solution.verdict != Verdict::Solved) {
    // The message speaks of all states only for an unsolvable level; otherwise a win may lie
    // beyond those searched.
    const char* extent = solution.verdict == Verdict::Unsolvable ? "all" : "the first";
    throw std::runtime_error(
        fmt::format("{}: no win in {} {}", file, extent, Counted(solution.states, "state")));
  }
  fmt::print(stderr, "{}: {}, {}\n", file, Counted(solution.drags.size(), "drag"),
             Counted(solution.states, "state"));
  fmt::print("{}", FormatDrags(solution.drags));
}

void ShowFile(const std::string& level_file, const std::string& solution_file) {
  Board board = LoadBoard(level_file);
  fmt::print("{}", DrawBoard(board));
  if (solution_file.empty()) return;
  // The whole solution is parsed before the first drag is played, so a malformed line stops the
  // output here, while an illegal drag still shows the boards before it.
  for (const Drag& drag : LoadDrags(solution_file)) {
    board.Play(drag);
    fmt::print("\n{}{}", FormatDrags({drag}), DrawBoard(board));
  }
}

int Run(int argc, char** argv) {
  CLI::App app("Solves, designs and shows Throughline's levels.");
  app.require_subcommand(1);

  std::vector<std::string> files;
  auto* solve = app.add_subcommand("solve", "Check levels and print a shortest solution of each");
  solve->add_option("levels", files, "Level files")->required();
  // The first level that fails throws out of the loop, and the files after it are not tried.
  solve->callback([&] { std::ranges::for_each(files, SolveFile); });

  std::string level_file;
  Brief brief;
  auto* design = app.add_subcommand("design", "Print a new level with the obstacles of a sketch");
  // This must come before the options are added, since they take over these settings then; it
  // makes the help show the defaults of Brief.
  design->option_defaults()->always_capture_default();
  design->add_option("sketch", level_file, "A level file, with or without cards")->required();
  design->add_option("--drags", brief.drags, "The difficulty")->check(CLI::PositiveNumber);
  design->add_option("--rounds", brief.rounds, "Mutations to try")->check(CLI::NonNegativeNumber);
  design->add_option("--temperature", brief.temperature, "Lower stays closer to the sketch");
  design->add_option("--seed", brief.seed, "The same seed gives the same level");
  design->callback([&] { fmt::print("{}", FormatBoard(Design(LoadBoard(level_file), brief))); });

  std::string solution_file;
  auto* show = app.add_subcommand("show", "Draw a level, and the board after each drag");
  show->add_option("level", level_file, "A level file")->required();
  show->add_option("solution", solution_file, "A solution file");
  show->callback([&] { ShowFile(level_file, solution_file); });

  // The macro handles only the library's own errors, such as an unknown option; others pass
  // through to main.
  CLI11_PARSE(app, argc, argv);
  return 0;
}

}  // namespace
}  // namespace tl::levels

int main(int argc, char** argv) try {
  return tl::levels::Run(argc, argv);
} catch (const std::exception& error) {
  fmt::print(stderr, "level_tool: {}\n", error.what());
  return 1;
}
