/*
 * Makes the jobs for the pictures of the counting part, first number by number, then animal by
 * animal. A number's pictures share one hue and differ in drawing, size and sheet; an animal's two
 * pictures share one subject. Nothing is drawn here, and the jobs keep a reference to `sources`,
 * which must outlive them.
 */
#include "assets/builder/pictures/CountingPictures.hpp"

#include <fmt/core.h>

#include "app/content/Animals.hpp"
#include "app/content/Numbers.hpp"
#include "assets/builder/pictures/Palette.hpp"
#include "assets/builder/pictures/Picture.hpp"
#include "assets/builder/pictures/Sticker.hpp"

namespace tovalune::builder {

Jobs countingPictureJobs(const Sources& sources) {
  Jobs jobs;
  const auto add = [&](Picture picture) {
    jobs.push_back(pictureJob(std::move(picture), sources));
  };

  for (int number = 0; number <= kHighestNumber; ++number) {
    // Pads to two digits, so that 5 gives "baln05.png".
    const auto name = [&](std::string_view prefix) {
      return fmt::format("{}{:02}.png", prefix, number);
    };
    // One is red, which leaves zero the rainbow's last hue.
    const int hue = number + static_cast<int>(kRainbow.size()) - 1;
    // `colored` counts the seven hues round and round: 0 gives index 6, the last; 1 gives 7, which
    // comes round to red; 8 is red again.
    const Values figure = colored(std::to_string(number), hue);
    add({name("baln"), "counting/balloon.svg", 240, 280, figure, "Image_WRITENUM"});
    // Without the drawing's empty margin, which would make their sheet half as large again.
    add({name("gn"), "letters/glyph.svg", number == kHighestNumber ? 400 : 336, 336, figure,
         "Image_GAMENUMBER", Picture::Crop::Centre});
    // Zero has no badge, though it has all the other pictures.
    if (number > 0) add({name("count"), "counting/badge.svg", 80, 80, figure});
    add({.name = name("ce"),
         .drawing = "counting/reading.svg",
         .width = 520,
         .height = 100,
         .values = colored(kNumberWords.at(number).hiragana, hue),
         .trimmed = true});
  }

  for (int kind = 1; kind <= kAnimalCount; ++kind) {
    const Values subject = sticker(fmt::format("icon:{}", animal(kind).icon));
    add({fmt::format("anim{:02}b.png", kind), kSticker, 300, 300, subject});
    add({fmt::format("anim{:02}f.png", kind), "counting/counted-animal.svg", 300, 300, subject});
  }
  return jobs;
}

}  // namespace tovalune::builder
