/*
 * Measures a number's picture and its romaji word, then places them side by side as one centred
 * group. The layout is worked out once, in the constructor, so another count needs another
 * caption.
 */
#include "writing/numbers/CountCaption.hpp"

#include <cmath>

#include "app/Platform.hpp"
#include "app/content/Numbers.hpp"
#include "app/content/PictureNames.hpp"
#include "writing/Nudge.hpp"

namespace tovalune::writing {
namespace {

constexpr ByPlatform<float> kPictureScale{.pad = 1.0f, .phone = 0.8f};
constexpr TextStyle kLabelStyle{.font = "fonts/kgb.ttf", .size = 40, .outlineWidth = 6};
constexpr float kPictureY = 86;
constexpr float kLabelY = 74;
constexpr float kGap = 60;
constexpr float kSwell = 0.4f;

}  // namespace

CountCaption::CountCaption(int count)
    : picture_(add<Sprite>({.scale = kPictureScale.get()}, numberLabel(count))),
      label_(add<Label>({}, kNumberWords.at(count).romaji, kLabelStyle)) {
  // The picture's size is multiplied by its scale by hand; the label rests at 1 and needs no such
  // step.
  const float pictureWidth = std::trunc(picture_.size().width * kPictureScale.get());
  const float labelWidth = label_.size().width;
  // For an area 1000 wide, picture 200 and label 140, the group is 400 and starts at 300. The
  // picture's centre is 400 and the label's is 400 + 100 + 60 + 70 = 630.
  const float left = std::trunc((kDesignArea.get().width - (pictureWidth + kGap + labelWidth)) / 2);
  const float pictureX = left + pictureWidth / 2;
  picture_.setPosition({pictureX, kPictureY});
  label_.setPosition({std::trunc(pictureX) + pictureWidth / 2 + kGap + labelWidth / 2, kLabelY});
}

void CountCaption::swell() {
  picture_.run(nudge(kPictureScale.get(), kPictureScale.get() + kSwell));
  label_.run(nudge(1, 1 + kSwell));
}

}  // namespace tovalune::writing
