/*
 * Builds picture names from a number, padded to two digits: hiraganaPicture(5) gives gh05.png and
 * numberPicture(12) gives gn12. No range is checked, so a number that has no picture still yields
 * a name.
 */
#include "app/content/PictureNames.hpp"

#include <fmt/core.h>

namespace tovalune {

std::string hiraganaPicture(int kanaNumber) { return fmt::format("gh{:02}.png", kanaNumber); }
std::string katakanaPicture(int kanaNumber) { return fmt::format("gk{:02}.png", kanaNumber); }
std::string hiraganaTile(int kanaNumber) { return fmt::format("h{:02}", kanaNumber); }
std::string katakanaTile(int kanaNumber) { return fmt::format("k{:02}", kanaNumber); }
std::string wordPicture(int kanaNumber) { return fmt::format("p{:02}.png", kanaNumber); }
std::string wordLabel(int kanaNumber) { return fmt::format("w{:02}.png", kanaNumber); }
std::string numberPicture(int number) { return fmt::format("gn{:02}", number); }
std::string numberLabel(int number) { return fmt::format("ce{:02}.png", number); }

}  // namespace tovalune
