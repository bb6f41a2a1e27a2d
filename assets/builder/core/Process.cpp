/*
 * Runs one program to its end with its standard streams tied to files in a scratch folder, then
 * reads back what it wrote. The folder goes when the function returns or throws, so both files are
 * read before that.
 */
#include "assets/builder/core/Process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Files.hpp"

namespace tovalune::builder {

std::string runProgram(std::vector<std::string> command, std::string_view input) {
  // Files, unlike pipes, can't fill up and leave both sides waiting.
  const ScratchFolder scratch;
  const Path in = scratch / "in";
  const Path out = scratch / "out";
  const Path errors = scratch / "errors";
  writeFile(in, input);

  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (std::string& word : command) arguments.push_back(word.data());
  // The list must end in a null pointer. The others point into command, whose strings must not
  // change before the spawn.
  arguments.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  // The child opens these files for itself, so the streams of this process stay as they are.
  posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, 0600);
  posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT,
                                   0600);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  // posix_spawnp returns its error code instead of setting errno.
  if (error == ENOENT) fail("the program {} is missing; scripts/setup installs it", command[0]);
  if (error != 0) fail("can't run {}: {}", command[0], std::generic_category().message(error));

  int status = 0;
  // A child killed by a signal has not exited normally and counts as failed too.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    fail("{} failed: {}", command[0], readFile(errors));
  }
  return readFile(out);
}

}  // namespace tovalune::builder
