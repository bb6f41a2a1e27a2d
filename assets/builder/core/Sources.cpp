/*
 * Finds the icon and stroke packages on construction, so a missing one stops the build before a
 * job runs.
 */
#include "assets/builder/core/Sources.hpp"

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

// folder_ must be declared first in the class: members are set up in that order, and packageFile
// reads it for the other two.
Sources::Sources(Path folder)
    : folder_(std::move(folder)),
      icons_(packageFile("@iconify-json/fluent-emoji-flat", "icons.json"),
             folder_ / "drawings/subjects"),
      strokes_(packageFile("@madcat/kanjivg", "dist/main")) {}

Path Sources::packageFile(std::string_view package, const Path& file) const {
  Path path = folder_ / "node_modules" / package / file;
  if (!std::filesystem::exists(path)) {
    fail("{} of the npm package {} is missing; scripts/setup installs it", file.string(), package);
  }
  return path;
}

std::string Sources::drawing(const Path& name, const Values& values) const {
  return compose(folder_ / "drawings" / name, values, icons_, strokes_);
}

}  // namespace tovalune::builder
