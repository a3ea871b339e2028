/*
 * Starts programs that lie beside the benchmark and reads what they print through a pipe. Run
 * times the start up to the first line and keeps the second, from which Floor::Measure takes its
 * figures; Relay passes lines on until the output ends. Each reads what it wants before it calls
 * Wait, which closes the pipe.
 */
#include "bench/child.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "bench/meters.h"

namespace tl {
namespace {

// Reads byte by byte without a buffer, so that what follows the newline stays in the pipe for the
// next call. A last line without a newline is still returned, with ended set.
std::string ReadLine(int descriptor, bool* ended = nullptr) {
  std::string line;
  char c = 0;
  bool gotOne = false;
  while ((gotOne = read(descriptor, &c, 1) == 1) && c != '\n') line += c;
  if (ended) *ended = !gotOne;
  return line;
}

/// A program of the benchmark's folder, started with its output into a pipe.
class Started {
 public:
  Started(const std::string& name, std::vector<std::string> arguments, char** environment)
      : program_(std::filesystem::canonical("/proc/self/exe").replace_filename(name)) {
    // The spawn wants writable strings and a null at the end. The pointers lead into program_ and
    // arguments, which must stay unchanged until it returns.
    std::vector<char*> words{program_.data()};
    for (std::string& argument : arguments) words.push_back(argument.data());
    words.push_back(nullptr);

    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("no pipe to " + name);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    started_ = posix_spawn(&process_, words[0], &actions, nullptr, words.data(), environment) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // While this copy of the writing end were open, reading would not come to an end after the
    // child's exit.
    close(ends[1]);
    output = ends[0];
  }

  /// Throws when it could not start or failed.
  void Wait() {
    // Closed before the wait, so that a child with more to print gets a failed write instead of
    // blocking on a full pipe while this waits for it.
    close(output);
    int status = 0;
    // The status is nonzero after death by a signal as well as after a failing exit code.
    if (!started_ || waitpid(process_, &status, 0) < 0 || status != 0) {
      throw std::runtime_error(program_ + " failed");
    }
  }

  int output = -1;

 private:
  std::string program_;
  pid_t process_ = 0;
  bool started_ = false;
};

}  // namespace

Child Child::Run(const std::string& name, std::vector<std::string> arguments) {
  Child child;
  std::optional<Started> started;
  // Building Started inside the timed work counts the spawn as part of the launch; the optional
  // keeps it for the reads that follow.
  child.launch = MillisecondsOf([&] {
    started.emplace(name, std::move(arguments), environ);
    ReadLine(started->output);
  });
  child.rest = ReadLine(started->output);
  started->Wait();
  return child;
}

void Child::Relay(const std::string& name, std::vector<std::string> arguments,
                  const std::string& tunables) {
  constexpr std::string_view kVariable = "GLIBC_TUNABLES=";
  // An inherited setting of the same variable is left out below, so the child finds only this one.
  std::vector<std::string> variables{std::string(kVariable) + tunables};
  for (char** variable = environ; *variable; ++variable) {
    if (!std::string_view(*variable).starts_with(kVariable)) variables.emplace_back(*variable);
  }
  std::vector<char*> environment;
  for (std::string& variable : variables) environment.push_back(variable.data());
  environment.push_back(nullptr);

  Started started(name, std::move(arguments), environment.data());
  for (bool ended = false; !ended;) {
    const std::string line = ReadLine(started.output, &ended);
    // Empty lines are dropped along with the framework's.
    if (!line.empty() && !line.starts_with('[')) std::printf("%s\n", line.c_str());
  }
  std::fflush(stdout);
  started.Wait();
}

Floor Floor::Measure(int frames) {
  const Child child = Child::Run("bench_floor", {std::to_string(frames)});
  Floor floor{.launch = child.launch};
  // The line "8.25 310.5" gives a frame of 8.25 ms and 310.5 MiB.
  std::istringstream(child.rest) >> floor.frame >> floor.memory;
  return floor;
}

}  // namespace tl
