/*
 * Starts a shell command in a forked child and follows it by its process id, with its output in a
 * file in its own folder and its state read from /proc. exitStatus() reaps the child and fills
 * ending_, which signal() checks before it sends anything.
 */
#include "tests/desktop/Process.hpp"

#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <thread>

namespace tovalune::test {

bool eventually(const std::function<bool()>& condition) {
  using namespace std::chrono_literals;
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(50ms);
  }
  return true;
}

std::string contentsOf(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

Process::Process(const std::string& command) : id_(fork()) {
  if (id_ < 0) throw std::runtime_error("can't start " + command);
  if (id_ > 0) return;
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // With exec the command takes the shell's place, so id_ is the command's own and signals reach
  // it directly.
  const std::string line = fmt::format("exec {} >'{}' 2>&1", command, folder_ / "output");
  if (chdir(TOVALUNE_ROOT) == 0) execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
  _exit(EXIT_FAILURE);
}

// SIGTERM comes first, then a wait of up to two minutes for the end; SIGKILL is sent only if the
// child still hasn't been reaped.
Process::~Process() {
  signal(SIGTERM);
  exitStatus();
  signal(SIGKILL);
}

std::string Process::statusField(const std::string& key) const {
  std::ifstream status(fmt::format("/proc/{}/status", id_));
  for (std::string word; status >> word;) {
    if (word == key + ':' && status >> word) return word;
  }
  return "";
}

void Process::signal(int number) const {
  // Once the child is reaped, the kernel may give its id to another process.
  if (!ending_) kill(id_, number);
}

std::optional<int> Process::exitStatus() {
  const bool ended = eventually([this] {
    int status = 0;
    if (!ending_ && waitpid(id_, &status, WNOHANG) == id_) ending_ = status;
    return ending_.has_value();
  });
  if (!ended || !WIFEXITED(*ending_)) return std::nullopt;
  return WEXITSTATUS(*ending_);
}

}  // namespace tovalune::test
