#pragma once

#include <map>
#include <string>

#include "engine/io/Image.hpp"

namespace tovalune::builder {

using FramePictures = std::map<std::string, Image>;

struct Sheet {
  Image texture;
  std::string propertyList;
};

/// Lays the frames out on shelves, far enough apart that none bleeds into another when scaled.
/// Throws if they need a texture larger than the renderer takes.
Sheet packSheet(const FramePictures& frames, const std::string& textureName);

}  // namespace tovalune::builder
