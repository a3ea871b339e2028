/*
 * Spawns a program with both its outputs on one pipe, reads until the pipe closes, and only then
 * collects the exit status. Waiting first could hang, as a child that fills the pipe stops until
 * someone reads.
 */
#include "tests/support/program_run.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace tl {

ProgramRun RunProgram(const std::vector<std::string>& command) {
  int pipe_[2];
  if (pipe(pipe_) != 0) throw std::runtime_error("no pipe for " + command.at(0));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&actions, pipe_[1], STDERR_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipe_[0]);
  std::vector<char*> arguments;
  for (const std::string& argument : command)
    arguments.push_back(const_cast<char*>(argument.c_str()));
  // The argument list has to end in a null pointer.
  arguments.push_back(nullptr);
  pid_t child = 0;
  const int failure =
      posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // While this process held a writing end, the read below would never see the end of the output.
  close(pipe_[1]);

  ProgramRun run;
  char buffer[4096];
  for (ssize_t got; (got = read(pipe_[0], buffer, sizeof buffer)) > 0;)
    run.output.append(buffer, static_cast<std::size_t>(got));
  close(pipe_[0]);
  // Thrown only now, when both ends of the pipe are closed and none can leak.
  if (failure != 0) throw std::runtime_error("cannot start " + command[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  return run;
}

}  // namespace tl
