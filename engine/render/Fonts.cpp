/*
 * Turns a line of text into an image with SDL_ttf. The font's bytes are looked up, and kept for
 * later lines, while the font itself is opened anew for each line and closed at its end. The
 * outline is rendered as a wider copy of the letters and painted first, so that the letters then
 * cover its middle.
 */
#include "engine/render/Fonts.hpp"

#include <SDL_ttf.h>

#include <memory>

#include "engine/io/Assets.hpp"

namespace tovalune {
namespace {

using Font = std::unique_ptr<TTF_Font, void (*)(TTF_Font*)>;
using Lettering = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// The stream reads straight from `file`, so those bytes must outlive the font. SDL_TRUE makes the
// font close the stream, even when opening fails.
Font openFont(const Bytes& file, int size) {
  SDL_RWops* stream = SDL_RWFromConstMem(file.data(), static_cast<int>(file.size()));
  return {TTF_OpenFontRW(stream, SDL_TRUE, size), TTF_CloseFont};
}

Lettering setLine(TTF_Font& font, const std::string& text, int outlineWidth) {
  TTF_SetFontOutline(&font, outlineWidth);
  return {TTF_RenderUTF8_Blended(&font, text.c_str(), {255, 255, 255, 255}), SDL_FreeSurface};
}

// Lays `color` over the image wherever the lettering covers it.
void paint(Image& image, const SDL_Surface& lettering, int inset, Color color) {
  const PixelRect block = overlap({inset, inset, lettering.w, lettering.h}, image.area());
  for (int row = 0; row < block.height; ++row) {
    const auto* source = reinterpret_cast<const std::uint32_t*>(
        static_cast<const char*>(lettering.pixels) + row * lettering.pitch);
    for (int column = 0; column < block.width; ++column) {
      // The lettering is white, so only its top byte, the coverage, counts. Coverage 128 in a
      // colour of alpha 128 gives 128 * 128 / 255 = 64.
      const int alpha = static_cast<int>(source[column] >> 24) * color.a / 255;
      const auto mix = [&](int over, int under) {
        return static_cast<std::uint8_t>((over * alpha + under * (255 - alpha) + 127) / 255);
      };
      Color& pixel = image.at(inset + column, inset + row);
      // Mixing in 255 for alpha keeps the result premultiplied: white at alpha 64 over an empty
      // pixel gives 64 in all four channels.
      pixel = {mix(color.r, pixel.r), mix(color.g, pixel.g), mix(color.b, pixel.b),
               mix(255, pixel.a)};
    }
  }
}

int evenUp(int side) { return side + side % 2; }

}  // namespace

Fonts::Fonts(Assets& assets, std::string standIn) : assets_(assets), standIn_(std::move(standIn)) {
  TTF_Init();
}

Fonts::~Fonts() { TTF_Quit(); }

std::optional<Image> Fonts::render(const std::string& text, const TextStyle& style) {
  const std::string_view name = style.font.ends_with(".ttf") ? style.font : standIn_;
  const Bytes* file = fileOf(name);
  if (file == nullptr || text.empty()) return std::nullopt;

  const Font font = openFont(*file, style.size);
  const Lettering letters = font ? setLine(*font, text, 0) : Lettering(nullptr, SDL_FreeSurface);
  if (!letters) {
    assets_.reportUnusable(name);
    return std::nullopt;
  }

  const int margin = style.outlineWidth;
  // Letters 21 wide with a margin of 2 need 25 pixels, evened up to 26.
  Image image(evenUp(letters->w + 2 * margin), evenUp(letters->h + 2 * margin));
  if (margin > 0) {
    // The outlined copy is larger by the margin on each side, hence inset 0 here and `margin` for
    // the letters. If it fails, the letters are still drawn.
    if (const Lettering outline = setLine(*font, text, margin)) {
      paint(image, *outline, 0, style.outlineColor);
    }
  }
  paint(image, *letters, margin, style.color);
  return image;
}

// The pointer stays valid as more fonts are added, since map entries don't move. A failed load
// isn't remembered, so it is tried again next time.
const Bytes* Fonts::fileOf(std::string_view font) {
  if (const auto found = files_.find(font); found != files_.end()) return &found->second;
  std::optional<Bytes> file = assets_.bytes(font);
  return file ? &files_.emplace(font, std::move(*file)).first->second : nullptr;
}

}  // namespace tovalune
