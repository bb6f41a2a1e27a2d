#include "engine/render/Texture.hpp"

#include <GLES2/gl2.h>
#include <SDL_video.h>

namespace tovalune {

Texture::Texture(const Image& premultiplied) {
  ++liveCount_;
  replace(premultiplied);
}

Texture::Texture(int width, int height) : mipmaps_(Mipmaps::never) {
  ++liveCount_;
  upload(width, height, nullptr);
}

Texture::~Texture() {
  glDeleteTextures(1, &id_);
  --liveCount_;
}

void Texture::replace(const Image& premultiplied) {
  upload(premultiplied.width(), premultiplied.height(), premultiplied.pixels().data());
  mipmaps_ = Mipmaps::notYet;
}

void Texture::upload(int width, int height, const Color* pixels) {
  if (id_ == 0) glGenTextures(1, &id_);
  bind(Filter::linear);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  area_ = {0, 0, width, height};
}

void Texture::prepareToShrink() {
  if (mipmaps_ != Mipmaps::notYet) return;
  // Plain ES 2 has mipmaps only for sides that are powers of two.
  static const bool kAnySize = SDL_GL_ExtensionSupported("GL_OES_texture_npot") == SDL_TRUE;
  mipmaps_ = kAnySize ? Mipmaps::made : Mipmaps::never;
  if (!kAnySize) return;
  glBindTexture(GL_TEXTURE_2D, id_);
  glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::bind(Filter filter) {
  glBindTexture(GL_TEXTURE_2D, id_);
  const int magnify = filter == Filter::linear ? GL_LINEAR : GL_NEAREST;
  const int minify =
      filter == Filter::linear && mipmaps_ == Mipmaps::made ? GL_LINEAR_MIPMAP_NEAREST : magnify;
  if (minify == minifyMode_) return;
  minifyMode_ = minify;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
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
