#include "engine/render/Pictures.hpp"

#include <algorithm>

#include "engine/io/Assets.hpp"

namespace tovalune {

Picture Pictures::find(std::string_view name) {
  if (const auto cached = textures_.find(name); cached != textures_.end()) {
    return Picture::of(cached->second);
  }
  for (const auto& [file, sheet] : sheets_) {
    if (const auto frame = sheet.layout.frames.find(name); frame != sheet.layout.frames.end()) {
      return Picture::of(sheet.texture).cut(frame->second);
    }
  }
  return reload(name);
}

Picture Pictures::reload(std::string_view file) {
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
  std::shared_ptr<Texture> texture = loadTexture(layout->texture);
  if (!texture) return false;
  sheets_.emplace(file, Sheet{std::move(*layout), std::move(texture)});
  return true;
}

void Pictures::purgeUnusedFrames() {
  std::erase_if(sheets_, [](const auto& entry) { return entry.second.texture.use_count() == 1; });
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
  image->premultiply();
  return std::make_shared<Texture>(*image);
}

}  // namespace tovalune
