/*
 * Asks fontconfig to list the installed fonts that fit a pattern and gives the file of the first.
 * Listing, unlike matching, offers no substitute, so an empty list means that the font is missing.
 */
#include "assets/builder/svg/Fonts.hpp"

#include <fontconfig/fontconfig.h>

#include <memory>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

Path fontFile(const std::string& pattern) {
  const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> wanted(
      FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str())), FcPatternDestroy);
  if (!wanted) fail("\"{}\" does not name a font", pattern);
  const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(
      FcFontList(nullptr, wanted.get(), nullptr), FcFontSetDestroy);

  FcChar8* file = nullptr;
  if (!fonts || fonts->nfont == 0 ||
      FcPatternGetString(fonts->fonts[0], FC_FILE, 0, &file) != FcResultMatch) {
    fail("the font {} is missing; scripts/setup installs it", pattern);
  }
  // The string belongs to the font set, so the Path is made before the set is freed.
  return reinterpret_cast<const char*>(file);
}

}  // namespace tovalune::builder
