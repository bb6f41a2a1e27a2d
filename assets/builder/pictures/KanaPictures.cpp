#include "assets/builder/pictures/KanaPictures.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "app/content/Kana.hpp"
#include "assets/builder/pictures/Palette.hpp"
#include "assets/builder/pictures/Picture.hpp"
#include "assets/builder/pictures/Sticker.hpp"

namespace tovalune::builder {

namespace {

/// The kana that start the gojūon's second and later rows.
constexpr std::array kRowStarts{6, 11, 16, 21, 26, 31, 36, 39, 44, 46};

/// The icons that a drawing in words/ sets in scene.
struct Setting {
  std::string_view icon;
  const char* drawing;
};
constexpr std::array<Setting, 4> kSettings{{{"sun-behind-cloud", "sky.svg"},
                                            {"candy", "candy.svg"},
                                            {"seal", "seal.svg"},
                                            {"glasses", "glasses.svg"}}};

int rowOf(int number) { return std::ranges::upper_bound(kRowStarts, number) - kRowStarts.begin(); }

/// The writing scene lays some words over the foot of their picture, which then stays empty. The
/// lowest pictures are wide and leave room overhead too, so as to sit well on a quiz's card.
Margins marginsOf(int number) {
  switch (number) {
    case 1:
    case 5:
    case 34: return {.head = 1 / 6.0f, .foot = 1 / 4.0f};
    case 6:
    case 28:
    case 32: return {.foot = 1 / 7.0f};
    default: return {};
  }
}

std::string subjectOf(int number) {
  const std::string_view icon = kana(number).icon;
  const auto* setting = std::ranges::find(kSettings, icon, &Setting::icon);
  return setting == kSettings.end() ? fmt::format("icon:{}", icon) : setting->drawing;
}

Values writtenWord(int number) {
  const Kana& letter = kana(number);
  Values values = colored(letter.word, number - 1);
  for (const std::string_view each : charactersOf(letter.word)) {
    values["taught"] += each == letter.hiragana ? each : " ";
  }
  return values;
}

std::vector<Picture> picturesOf(int number) {
  const Kana& letter = kana(number);
  const auto name = [&](std::string_view prefix) {
    return fmt::format("{}{:02}.png", prefix, number);
  };
  const int row = rowOf(number);
  // The kana's own hue is the one in which the row strip spells it.
  const int own = number - 1;
  const char* wordSheet = number <= kKanaCount / 2 ? "Image_GAMEPIC01" : "Image_GAMEPIC02";
  return {
      {name("h"), "letters/tile.svg", 200, 200, colored(letter.hiragana, row), "Image_WRITEGANA01"},
      {name("k"), "letters/tile.svg", 200, 200, colored(letter.katakana, row), "Image_WRITEGANA02"},
      {name("hc"), "letters/chosen-tile.svg", 200, 200, colored(letter.hiragana, own),
       "Image_ISFOR01"},
      {name("gh"), "letters/glyph.svg", 400, 400, colored(letter.hiragana, own)},
      {name("gk"), "letters/glyph.svg", 400, 400, colored(letter.katakana, own)},
      {name("p"), kSticker, 340, 340, sticker(subjectOf(number), marginsOf(number))},
      {name("sp"), kSticker, 240, 240, sticker(subjectOf(number)), wordSheet},
      {.name = name("w"),
       .drawing = "words/word.svg",
       .width = 480,
       .height = 120,
       .values = writtenWord(number),
       .trimmed = true},
  };
}

}  // namespace

Jobs kanaPictureJobs(const Sources& sources) {
  Jobs jobs;
  for (int number = 1; number <= kKanaCount; ++number) {
    for (Picture& picture : picturesOf(number))
      jobs.push_back(pictureJob(std::move(picture), sources));
  }
  return jobs;
}

}  // namespace tovalune::builder
