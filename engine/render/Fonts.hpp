#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/io/Image.hpp"

namespace tovalune {

class Assets;

struct TextStyle {
  std::string_view font;  ///< an asset whose name ends in ".ttf", or the name of a system font
  int size = 0;           ///< pixels to the em
  Color color = kBlack;
  int outlineWidth = 0;
  Color outlineColor = kWhite;
};

/// Sets lines of text.
class Fonts {
 public:
  /// No system font can be counted on, so the asset `standIn` is used for all of them.
  Fonts(Assets& assets, std::string standIn);
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;
  ~Fonts();

  /// One line of UTF-8 text, premultiplied. Both sides are even, so that the line stays sharp when
  /// it is centred on a whole position. Nothing if the font can't be loaded or the text is empty.
  [[nodiscard]] std::optional<Image> render(const std::string& text, const TextStyle& style);

 private:
  const Bytes* fileOf(std::string_view font);

  Assets& assets_;
  std::string standIn_;
  std::map<std::string, Bytes, std::less<>> files_;
};

/// The running engine's fonts.
Fonts& fonts();

}  // namespace tovalune
