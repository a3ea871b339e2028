#pragma once

#include <string>
#include <vector>

namespace tl {

/// What a program printed and how it ended.
struct ProgramRun {
  int exitCode = -1;   // -1 when a signal ended it
  std::string output;  // the standard output and the standard error, in the order written
};

/// Runs a program to its end, with no shell between: `{program, argument...}`.
ProgramRun RunProgram(const std::vector<std::string>& command);

}  // namespace tl
