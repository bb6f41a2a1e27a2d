#pragma once

#include <map>
#include <string>
#include <string_view>

#include "assets/builder/core/Files.hpp"

namespace tovalune::builder {

/// The things and animals: the icon package's, and our own for the subjects that it lacks.
class IconSet {
 public:
  /// An SVG file in `ownFolder` comes before an icon of the same name in the `package` file.
  IconSet(const Path& package, Path ownFolder);

  /// The icon as a whole SVG document with a 32-unit box.
  std::string svg(std::string_view name) const;

 private:
  std::map<std::string, std::string, std::less<>> bodies_;
  Path ownFolder_;
};

}  // namespace tovalune::builder
