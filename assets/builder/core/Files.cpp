/*
 * Reads and writes whole files as raw bytes, parses tables on top of that, and ties a temporary
 * folder to the lifetime of an object.
 */
#include "assets/builder/core/Files.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

std::string readFile(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  if (!stream) fail("can't read {}", file.string());
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const Path& file, std::string_view bytes) {
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream stream(file, std::ios::binary);
  stream << bytes;
  // Closing flushes the buffer, so a write that fails only now is still caught by the check.
  stream.close();
  if (!stream) fail("can't write {}", file.string());
}

std::vector<std::vector<std::string>> readTable(const Path& file) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream lines(readFile(file));
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> row;
    std::istringstream words(line);
    // `speed 2 # fast` gives `speed` and `2`, while the # in `a#b` is kept.
    for (std::string word; words >> word && !word.starts_with('#');) row.push_back(word);
    if (!row.empty()) rows.push_back(std::move(row));
  }
  return rows;
}

ScratchFolder::ScratchFolder() {
  std::string name = std::filesystem::temp_directory_path() / "tovalune-XXXXXX";
  // Replaces the X's in place, so name then holds the real path.
  if (mkdtemp(name.data()) == nullptr) fail("can't make the temporary folder {}", name);
  path_ = name;
}

ScratchFolder::~ScratchFolder() {
  // A destructor must not throw, so a failed removal is passed over.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace tovalune::builder
