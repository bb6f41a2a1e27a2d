#include "engine/render/Texture.hpp"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>

namespace tovalune {

Texture::Texture(const Image& premultiplied)
    : Texture(premultiplied.area(), premultiplied.pixels().data(), Mipmaps::notYet) {
  opaque_ = std::ranges::all_of(premultiplied.pixels(), [](Color pixel) { return pixel.a == 255; });
}

Texture::Texture(int width, int height) : Texture({0, 0, width, height}, nullptr, Mipmaps::never) {}

Texture::Texture(PixelRect area, const Color* pixels, Mipmaps mipmaps)
    : area_(area), mipmaps_(mipmaps) {
  ++liveCount_;
  glGenTextures(1, &id_);
  bind(Sampling::linear);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, area.width, area.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
}

Texture::~Texture() {
  glDeleteTextures(1, &id_);
  --liveCount_;
}

void Texture::bind(Sampling sampling) {
  glBindTexture(GL_TEXTURE_2D, id_);
  if (sampling == Sampling::mipmaps && !makeMipmaps()) sampling = Sampling::linear;
  if (sampling == sampling_) return;
  sampling_ = sampling;
  const int filter = sampling == Sampling::nearest ? GL_NEAREST : GL_LINEAR;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling == Sampling::mipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter);
}

bool Texture::makeMipmaps() {
  // Plain ES 2 has them only for sides that are powers of two.
  static const bool kAnySize = SDL_GL_ExtensionSupported("GL_OES_texture_npot") == SDL_TRUE;
  if (mipmaps_ == Mipmaps::notYet && kAnySize) {
    glGenerateMipmap(GL_TEXTURE_2D);
    mipmaps_ = Mipmaps::made;
  }
  return mipmaps_ == Mipmaps::made;
}

Picture Picture::of(std::shared_ptr<Texture> texture) {
  const PixelRect all = texture ? texture->area() : PixelRect{};
  return {std::move(texture), all};
}

Picture Picture::of(const Image& premultiplied) {
  return of(std::make_shared<Texture>(premultiplied));
}

Picture Picture::cut(PixelRect part) const {
  part.left += area.left;
  part.top += area.top;
  return {texture, overlap(part, area)};
}

}  // namespace tovalune
