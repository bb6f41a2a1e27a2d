/*
 * Finds pictures by name, first among the frames of the added sheets and then as files, and shares
 * each loaded texture through a cache. Sheets hold only their layout and the name of their
 * texture, which is loaded when a frame is first asked for. The purges judge use by reference
 * counts: a count of 1 means that only the cache holds the texture.
 */
#include "engine/render/Pictures.hpp"

#include <algorithm>

#include "engine/io/Assets.hpp"

namespace tovalune {

Picture Pictures::find(std::string_view name) {
  // Sheets are searched in order of their file names, so the first wins if two have a frame of the
  // same name.
  for (const auto& [file, sheet] : sheets_) {
    if (const auto frame = sheet.frames.find(name); frame != sheet.frames.end()) {
      return findFile(sheet.texture).cut(frame->second);
    }
  }
  return findFile(name);
}

Picture Pictures::findFile(std::string_view file) {
  const auto cached = textures_.find(file);
  return cached != textures_.end() ? Picture::of(cached->second) : reload(file);
}

Picture Pictures::reload(std::string_view file) {
  // The old entry must go first, since emplace would not replace it. If loading then fails,
  // nothing is cached and the next lookup tries again.
  textures_.erase(std::string(file));
  std::shared_ptr<Texture> texture = loadTexture(file);
  if (texture) textures_.emplace(file, texture);
  return Picture::of(std::move(texture));
}

bool Pictures::addSheet(std::string_view file) {
  if (sheets_.contains(file)) return true;
  const std::optional<PropertyList> list = assets_.propertyList(file);
  if (!list) return false;
  std::optional<SpriteSheet> layout = SpriteSheet::from(*list);
  if (!layout) {
    assets_.reportUnusable(file);
    return false;
  }
  sheets_.emplace(file, std::move(*layout));
  return true;
}

void Pictures::purgeUnusedFrames() {
  // A sheet whose texture isn't loaded goes as well, even one just added and not yet used. Its
  // texture stays cached until the textures are purged.
  std::erase_if(sheets_, [this](const auto& entry) {
    const auto texture = textures_.find(entry.second.texture);
    return texture == textures_.end() || texture->second.use_count() == 1;
  });
}

void Pictures::purgeUnusedTextures() {
  std::erase_if(textures_, [](const auto& entry) { return entry.second.use_count() == 1; });
}

std::shared_ptr<Texture> Pictures::loadTexture(std::string_view file) {
  std::optional<Image> image = assets_.image(file);
  if (!image) return nullptr;
  if (std::max(image->width(), image->height()) > Texture::kLargestSide) {
    assets_.reportUnusable(file);
    return nullptr;
  }
  // The renderer's blending expects colours already multiplied by alpha.
  image->premultiply();
  return std::make_shared<Texture>(*image, Texture::EarlyMipmaps::whereExact);
}

}  // namespace tovalune
