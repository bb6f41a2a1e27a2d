#pragma once

#include <string>
#include <vector>

#include "assets/builder/core/Files.hpp"

namespace tovalune::builder {

/// A digest of the bytes of the builder itself and of the names and bytes of the files below
/// `sources`. The lock file stands for the npm packages, and the program for its own code.
std::string fingerprint(const Path& program, const Path& sources);

/// The record that a finished run leaves in its folder: its fingerprint and the files it made.
class Stamp {
 public:
  explicit Stamp(Path folder) : folder_(std::move(folder)) {}

  /// Whether a run with this fingerprint finished here, and all its files are still there.
  bool matches(const std::string& fingerprint) const;

  /// Removes the files of the last finished run, and no others.
  void removeFiles() const;

  /// Marks the folder as unfinished. Call it before writing anything there.
  void revoke() const;

  void write(const std::string& fingerprint, const std::vector<std::string>& files) const;

 private:
  struct Record {
    std::string fingerprint;
    std::vector<Path> files;
  };

  Record read() const;
  Path file() const { return folder_ / ".stamp"; }

  Path folder_;
};

}  // namespace tovalune::builder
