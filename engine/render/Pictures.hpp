#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/SpriteSheet.hpp"
#include "engine/render/Texture.hpp"

namespace tovalune {

class Assets;

/// The cache of textures and sheet frames. A picture is loaded once, and stays until it is purged.
class Pictures {
 public:
  explicit Pictures(Assets& assets) : assets_(assets) {}

  /// The frame of that name in one of the added sheets, or else the PNG file of that name or path.
  /// An empty picture if there is neither.
  [[nodiscard]] Picture find(std::string_view name);

  /// Reads the file anew. Sprites that show the earlier picture keep it.
  [[nodiscard]] Picture reload(std::string_view file);

  /// Makes the frames of a sheet known; false if their list can't be loaded. The sheet's picture is
  /// large, so like any other it is loaded only when wanted, and purged when no sprite shows it.
  bool addSheet(std::string_view file);

  /// Forgets the sheets of which no frame is shown.
  void purgeUnusedFrames();

  /// Frees the textures of the files that no sprite shows.
  void purgeUnusedTextures();

 private:
  Picture findFile(std::string_view file);
  std::shared_ptr<Texture> loadTexture(std::string_view file);

  Assets& assets_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, SpriteSheet, std::less<>> sheets_;
};

/// The running engine's pictures.
Pictures& pictures();

}  // namespace tovalune
