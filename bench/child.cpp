#include "bench/child.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "bench/meters.h"

namespace tl {
namespace {

std::string ReadLine(int descriptor) {
  std::string line;
  for (char c = 0; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

}  // namespace

Child Child::Run(const std::string& name, std::vector<std::string> arguments) {
  std::string program = std::filesystem::canonical("/proc/self/exe").replace_filename(name);
  std::vector<char*> words{program.data()};
  for (std::string& argument : arguments) words.push_back(argument.data());
  words.push_back(nullptr);

  int ends[2];
  if (pipe(ends) != 0) throw std::runtime_error("no pipe to " + name);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

  Child child;
  pid_t process = 0;
  bool started = false;
  child.launch = MillisecondsOf([&] {
    started = posix_spawn(&process, words[0], &actions, nullptr, words.data(), environ) == 0;
    close(ends[1]);
    ReadLine(ends[0]);
  });
  child.rest = ReadLine(ends[0]);
  close(ends[0]);
  posix_spawn_file_actions_destroy(&actions);

  int status = 0;
  if (!started || waitpid(process, &status, 0) < 0 || status != 0) {
    throw std::runtime_error(program + " failed");
  }
  return child;
}

Floor Floor::Measure(int frames) {
  const Child child = Child::Run("bench_floor", {std::to_string(frames)});
  Floor floor{.launch = child.launch};
  std::istringstream(child.rest) >> floor.frame >> floor.memory;
  return floor;
}

}  // namespace tl
