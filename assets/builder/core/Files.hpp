#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tovalune::builder {

using Path = std::filesystem::path;

/// Like everything in the builder, these throw when they fail.
std::string readFile(const Path& file);
void writeFile(const Path& file, std::string_view bytes);

/// The whitespace-separated words of each line of a table. A word that starts with `#` starts a
/// comment, and lines without words are left out.
std::vector<std::vector<std::string>> readTable(const Path& file);

/// A fresh temporary folder, removed with all it holds when this object goes.
class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const Path& path() const { return path_; }
  Path operator/(const Path& name) const { return path_ / name; }

 private:
  Path path_;
};

}  // namespace tovalune::builder
