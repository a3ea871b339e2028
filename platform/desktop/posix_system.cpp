/*
 * Runs a program and waits for its end, and fills memory with random bytes; where the system
 * refuses, both throw std::system_error with its reason.
 */
#include "platform/desktop/posix_system.h"

#include <spawn.h>
#include <sys/random.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace tl {
namespace {

constexpr int kEndedBySignal = 128;

[[noreturn]] void Fail(int reason, const std::string& what) {
  throw std::system_error(reason, std::generic_category(), what);
}

}  // namespace

int PosixSystem::Execute(const std::vector<std::string>& command, const std::string& folder) {
  const std::string& program = command.at(0);
  std::vector<char*> words;
  // The words point into the command's own strings, which outlive the call; the null after them
  // ends the list.
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The folder changes in the child alone.
  if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  pid_t child = 0;
  // The reason comes back as the result, not in errno.
  const int reason = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (reason != 0) Fail(reason, "cannot start " + program);

  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) Fail(errno, "cannot wait for " + program);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : kEndedBySignal + WTERMSIG(status);
}

void PosixSystem::FillRandom(std::span<std::uint8_t> bytes) {
  while (!bytes.empty()) {
    // One call may fill just the front of the span; the rest is left to the next round.
    const ssize_t count = getrandom(bytes.data(), bytes.size(), 0);
    if (count < 0 && errno != EINTR) Fail(errno, "no secure random source");
    if (count > 0) bytes = bytes.subspan(static_cast<std::size_t>(count));
  }
}

}  // namespace tl
