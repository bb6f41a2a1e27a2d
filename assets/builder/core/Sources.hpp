#pragma once

#include <string>
#include <string_view>

#include "assets/builder/core/Files.hpp"
#include "assets/builder/svg/Compose.hpp"
#include "assets/builder/svg/IconSet.hpp"
#include "assets/builder/svg/StrokeSet.hpp"

namespace tovalune::builder {

/// All that the assets are made from: our own files and the npm packages. Jobs share one.
class Sources {
 public:
  /// `folder` is the project's assets/.
  explicit Sources(Path folder);

  const Path& folder() const { return folder_; }
  const IconSet& icons() const { return icons_; }
  const StrokeSet& strokes() const { return strokes_; }

  /// A file or folder of an npm package. Throws, naming the package, if it is not there.
  Path packageFile(std::string_view package, const Path& file) const;

  /// A drawing, named by its path below drawings/, as an SVG document that stands alone.
  std::string drawing(const Path& name, const Values& values = {}) const;

 private:
  Path folder_;
  IconSet icons_;
  StrokeSet strokes_;
};

}  // namespace tovalune::builder
