#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "tests/support/TempFolder.hpp"

namespace tovalune::test {

/// Polls on the real clock, with patience enough for a machine under load.
[[nodiscard]] bool eventually(const std::function<bool()>& condition);

/// All of a file; empty if there is none.
std::string contentsOf(const std::string& path);

/// A shell command, run from the project's root. It doesn't outlive this object or this process.
class Process {
 public:
  explicit Process(const std::string& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  /// What it has written so far, to either stream.
  std::string output() const { return contentsOf(folder_ / "output"); }
  bool hasSaid(const std::string& text) const { return output().find(text) != std::string::npos; }

  /// What the kernel says of it under that key, such as "Name" or "VmHWM".
  std::string statusField(const std::string& key) const;

  void signal(int number) const;

  /// Waits for the end. Nothing if that doesn't come, or comes by a signal.
  std::optional<int> exitStatus();

 private:
  TempFolder folder_;
  pid_t id_;
  std::optional<int> ending_;
};

}  // namespace tovalune::test
