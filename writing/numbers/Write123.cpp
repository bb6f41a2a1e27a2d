/*
 * Lets the child pick a number from a grid of balloons, counts that many animals with them and
 * then opens the writing of that number. A pick sets currentNumber_ and starts opening_, which
 * hides the grid and calls setAnimal. The counting view's callback starts setWriteLayer_, and that
 * timer opens the writing view. Zero skips the counting and goes straight on to writing. While
 * there is a counting view, taps go to it and not to the balloons.
 */
#include "writing/numbers/Write123.hpp"

#include <fmt/core.h>

#include "app/Layout.hpp"
#include "app/content/PictureNames.hpp"
#include "app/shared/CountingGrid.hpp"
#include "engine/render/Pictures.hpp"
#include "writing/Depth.hpp"

namespace tovalune::writing {
namespace {

constexpr CanvasStyle kCanvas{
    .brushPicture = "dotgray100.png", .brushSize = 100, .trailZ = kRewardZ};

constexpr ByPlatform<float> kBalloonScale{.pad = 0.5f, .phone = 0.425f};
constexpr float kBalloonPulse = 0.25f;

// In layout units. The top row holds 0 to 5, and the rows below it five numbers each.
struct BalloonSpacing {
  float left;
  float topRowStep;
  float step;
  float top;
  float rowStep;
};

// Six balloons in the top row span about as much as five in a lower one: 5 * 62 = 310 against 4 *
// 78 = 312 on the pad.
constexpr ByEachPlatform<BalloonSpacing> kBalloonSpacing{.pad = {85, 62, 78, 290, 75},
                                                         .phone1136 = {64, 72, 90, 272, 62},
                                                         .phone1024 = {85, 62, 78, 272, 62},
                                                         .phone960 = {85, 62, 78, 272, 62}};

constexpr LayoutPoint kEmptyBoxPlace{78, 168, {{0, 84}, {14, 0}, {10, 0}}};
constexpr ByPlatform<Vec2> kEmptyBoxScale{.pad = {0.85f, 1}, .phone = {0.85f, 0.85f}};
constexpr LayoutPoint kZeroCaptionPlace{78, 60, {{0, 54}, {14, 0}, {10, 0}}};
constexpr ByPlatform<float> kZeroCaptionScale{.pad = 0.9f, .phone = 0.8f};

constexpr float kWriteAfterCounting = 1.2f;

Vec2 balloonPosition(int number) {
  const BalloonSpacing& spacing = kBalloonSpacing.get();
  if (number <= 5) return uccp(spacing.left + number * spacing.topRowStep, spacing.top);
  // The early return leaves 6 and up, so row is at least 1. For 7, 6 / 5 gives row 1 and 6 % 5
  // gives column 1, the second balloon of the second row.
  const int row = (number - 1) / 5;
  const int column = (number - 1) % 5;
  return uccp(spacing.left + column * spacing.step, spacing.top - row * spacing.rowStep);
}

}  // namespace

Write123::Write123()
    : WritingScene(SceneWrite123, "indianboy.mp3", kCanvas),
      balloonGrid_(add<Chooser>({.z = kChooserZ}, kBalloonScale.get(), kBalloonPulse)) {
  setNumber();
}

void Write123::setNumber() {
  pictures().addSheet("Image_WRITENUM.plist");
  // tap takes what pick returns as the number itself, and addTile is given no number, so the tiles
  // go in from 0 upwards without a gap.
  for (int number = 0; number <= kHighestNumber; ++number) {
    balloonGrid_.addTile(fmt::format("baln{:02}", number), balloonPosition(number));
  }
}

void Write123::tap(Vec2 point) {
  if (animalLayer_) {
    animalLayer_->countingTap(point);
  } else if (const std::optional<int> picked = balloonGrid_.pick(point)) {
    currentNumber_ = *picked;
    playSound();
    opening_.after(kOpenAfter);
  }
}

void Write123::setTouchedLetter() {
  balloonGrid_.setVisible(false);
  showButtonsOf(View::introduction);
  setAnimal();
}

// Unlike a pick, this goes on without the opening_ delay and leaves the grid and the buttons as
// they are.
void Write123::openNextItem() {
  ++currentNumber_;
  setAnimal();
}

void Write123::setAnimal() {
  animalKind_ = drawAnimalKind(randomSource(), animalKind_);
  if (currentNumber_ == 0) return showNoAnimals();
  animalLayer_.replace(add<CountingView>({.z = kAnimalsZ}, currentNumber_, animalKind_,
                                         [this] { setWriteLayer_.after(kWriteAfterCounting); }));
}

// There is nothing to count, so an empty box stands beside the guide and writing starts at once.
void Write123::showNoAnimals() {
  Node& layer = emptyBox_.replace(add({.z = kAnimalsZ}));
  layer.add<Sprite>({.position = kEmptyBoxPlace.get()}, kNumberBoxPicture.get())
      .setScale(kEmptyBoxScale.get());
  layer.add<Sprite>({.position = kZeroCaptionPlace.get(), .scale = kZeroCaptionScale.get()},
                    numberLabel(0));
  setWriteNumber();
  writeOn();
}

void Write123::setWriteNumber() {
  openWritingView([this] { writeOn(); });
}

void Write123::dropIntroduction() {
  // A timer still running would open the writing view after the introduction has been dropped.
  setWriteLayer_.cancel();
  animalLayer_.remove();
  emptyBox_.remove();
}

}  // namespace tovalune::writing
