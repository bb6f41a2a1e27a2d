#include "engine/render/Texture.hpp"

#include <GLES2/gl2.h>
#include <SDL_video.h>

#include <algorithm>

#include "engine/render/Mipmaps.hpp"

namespace tovalune {

namespace {

// Plain ES 2 has mipmaps only for sides that are powers of two.
bool hasMipmapsOfAnySize() {
  static const bool kAnySize = SDL_GL_ExtensionSupported("GL_OES_texture_npot") == SDL_TRUE;
  return kAnySize;
}

// Making a small picture's mipmaps at once costs little, whereas the graphics driver would make
// them in the middle of the first frame that shows it small, and hold that frame up. Ours equal the
// software renderer's, but where a side is odd and large: there its sampling points drift.
constexpr int kLargestWithEarlyMipmaps = 512;
constexpr int kLargestOddSide = 199;

bool earlyMipmapsAreExact(PixelRect area) {
  if (std::max(area.width, area.height) > kLargestWithEarlyMipmaps) return false;
  for (int width = area.width, height = area.height; width > 1 || height > 1;
       width = std::max(1, width / 2), height = std::max(1, height / 2)) {
    for (const int side : {width, height}) {
      if (side % 2 == 1 && side > kLargestOddSide) return false;
    }
  }
  return true;
}

}  // namespace

Texture::Texture(const Image& premultiplied, EarlyMipmaps early)
    : Texture(premultiplied.area(), premultiplied.pixels().data(),
              early == EarlyMipmaps::whereExact && hasMipmapsOfAnySize() &&
                      earlyMipmapsAreExact(premultiplied.area())
                  ? Mipmaps::made
                  : Mipmaps::notYet) {
  opaque_ = std::ranges::all_of(premultiplied.pixels(), [](Color pixel) { return pixel.a == 255; });
  if (mipmaps_ != Mipmaps::made) return;
  int level = 0;
  for (const Image& smaller : mipmapsOf(premultiplied)) {
    glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA, smaller.width(), smaller.height(), 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, smaller.pixels().data());
  }
}

Texture::Texture(int width, int height) : Texture({0, 0, width, height}, nullptr, Mipmaps::never) {}

Texture::Texture(PixelRect area, const Color* pixels, Mipmaps mipmaps)
    : area_(area), mipmaps_(mipmaps) {
  ++liveCount_;
  glGenTextures(1, &id_);
  bind(Sampling::linear);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // A driver sizes a texture by the filter that is set when its first level comes. Without room for
  // the others, it would keep each level apart, and copy them all together at the first draw.
  const bool withLevels = mipmaps == Mipmaps::made;
  if (withLevels) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, area.width, area.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels);
  if (withLevels) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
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
  if (mipmaps_ == Mipmaps::notYet && hasMipmapsOfAnySize()) {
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
