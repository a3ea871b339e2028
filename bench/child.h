#pragma once

#include <string>
#include <vector>

namespace tl {

/// What a program beside the benchmark did, from its start to its end.
struct Child {
  double launch = 0;  // milliseconds to the line that announces its first frame
  std::string rest;   // what it printed after that

  /// Throws when it cannot be started or fails.
  static Child Run(const std::string& name, std::vector<std::string> arguments);
  /// Runs it with `GLIBC_TUNABLES` set to `tunables` and passes on what it prints, but for the
  /// test framework's own lines. Throws when it cannot be started or fails.
  static void Relay(const std::string& name, std::vector<std::string> arguments,
                    const std::string& tunables);
};

/// The figures of `bench_floor`, taken now: they move with whatever else the machine is doing.
struct Floor {
  double launch = 0, frame = 0;  // milliseconds
  double memory = 0;             // MiB

  static Floor Measure(int frames);
};

}  // namespace tl
