/*
 * Tells whether a folder already holds what this builder makes from these sources. The stamp file
 * has the fingerprint on its first line and the name of a made file on each line after it. Without
 * a stamp the record is empty, so it matches no fingerprint and lists nothing to remove.
 */
#include "assets/builder/core/Stamp.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace tovalune::builder {

namespace fs = std::filesystem;

std::string fingerprint(const Path& program, const Path& sources) {
  // Folders are walked in no set order; sorting the names keeps the digest the same for the same
  // files.
  std::set<Path> files;
  for (fs::recursive_directory_iterator entry(sources), end; entry != end; ++entry) {
    const Path name = entry->path().lexically_relative(sources);
    // Names are relative to sources, so only folders directly below it are skipped.
    if (name == "node_modules" || name == "builder") entry.disable_recursion_pending();
    if (entry->is_regular_file()) files.insert(name);
  }

  const std::hash<std::string> hash;
  std::string digests = fmt::format("{}\n", hash(readFile(program)));
  for (const Path& name : files) {
    digests += fmt::format("{} {}\n", name.string(), hash(readFile(sources / name)));
  }
  return fmt::format("{:016x}", hash(digests));
}

bool Stamp::matches(const std::string& fingerprint) const {
  const Record record = read();
  return record.fingerprint == fingerprint &&
         std::ranges::all_of(record.files, [](const Path& made) { return fs::exists(made); });
}

void Stamp::removeFiles() const {
  // A file that is already gone is no error here.
  for (const Path& made : read().files) fs::remove(made);
}

void Stamp::revoke() const { fs::remove(file()); }

void Stamp::write(const std::string& fingerprint, const std::vector<std::string>& files) const {
  std::string text = fingerprint + '\n';
  for (const std::string& name : files) text += name + '\n';
  // The rename swaps in the whole stamp at once, so an interrupted write can't pass for a finished
  // one.
  const Path draft = file() += ".new";
  writeFile(draft, text);
  fs::rename(draft, file());
}

Stamp::Record Stamp::read() const {
  Record record;
  if (!fs::exists(file())) return record;
  std::istringstream lines(readFile(file()));
  std::getline(lines, record.fingerprint);
  for (std::string name; std::getline(lines, name);) record.files.push_back(folder_ / name);
  return record;
}

}  // namespace tovalune::builder
