/*
 * Builds a train from a deal and moves it as one node. The length of the row sets the size, and
 * then the engine and the cars are added as separate sprites. `arrive` and `depart` slide the
 * whole train to the left, while the reactions act on single items or cars. Cars and items are
 * stored in the same order, so one index serves for both.
 */
#include "games/props/Train.hpp"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "app/Layout.hpp"
#include "games/props/Reactions.hpp"

namespace tovalune::games {
namespace {

struct TrainSize {
  float scale;
  float spacing;
};

constexpr int kShortLength = 3;
constexpr TrainSize kFullSize{1, 1.2f};
constexpr ByEachPlatform<TrainSize> kLongTrainSize{.pad = {0.9166f, 1.099f},
                                                   .phone1136 = kFullSize,
                                                   .phone1024 = {0.8333f, 1},
                                                   .phone960 = {0.8333f, 1}};

constexpr LayoutPoint kShortEnginePlace{80, 210};
constexpr LayoutPoint kLongEnginePlace{60, 210, {{2, 64}, {16, 0}, {32, 0}}};

// From the middle of the engine, before the spacing factor.
constexpr Vec2 kPumpOffset{-50, 15};
constexpr Vec2 kWheelOffset{60, -51};
constexpr Vec2 kBarOffset{100, -36};
constexpr Vec2 kCarOffset{190, -16};
constexpr float kCarPitch = 180;
// From the middle of a car, and of its item.
constexpr Vec2 kItemOffset{0, 18};
constexpr Vec2 kCaptionOffset{-50, 30};

constexpr float kTrainCaptionScale = 0.1f;
// The wheel is 90 units across at scale 1.
constexpr float kWheelCircumference = 90 * std::numbers::pi_v<float>;

enum Depth { kBehindZ, kBodyZ, kTyreZ, kSpokesZ, kItemZ, kCaptionZ };

}  // namespace

struct Train::Build {
  Vec2 engine;
  TrainSize size;

  // The cars stand on whole units, so that the gaps between them are all alike.
  Vec2 ofCar(int index, Vec2 offset) const {
    // With a spacing of 1.099 the pitch is 197.82, cut to 197, so the third car stands 394 units
    // from the first.
    const Vec2 first = offset * size.spacing;
    return engine +
           Vec2{std::trunc(first.x) + std::trunc(kCarPitch * size.spacing) * index, first.y};
  }

  Placement part(Depth z, Vec2 position) const {
    return {.z = z, .position = position, .scale = size.scale};
  }
};

Train::Train(const TrainDeal& deal, const Cargo& cargo) : cargo_(cargo), gapIndex_(deal.gapIndex) {
  const Build build = deal.row.length == kShortLength
                          ? Build{kShortEnginePlace.get(), kFullSize}
                          : Build{kLongEnginePlace.get(), kLongTrainSize.get()};
  trainScale_ = build.size.scale;
  addEngine(build);
  for (int i = 0; i < deal.row.length; ++i) addCar(build, i, deal.carColors[i], deal.row.start + i);
}

void Train::addEngine(const Build& build) {
  const Vec2 wheel = build.engine + kWheelOffset * build.size.spacing;
  const Vec2 pump = build.engine + kPumpOffset * build.size.spacing;
  add<Sprite>(build.part(kBodyZ, build.engine), "gameganatrain.png");
  add<Sprite>(build.part(kTyreZ, wheel), "gametrainwheel1.png");
  spokes_ = &add<Sprite>(build.part(kSpokesZ, wheel), "gametrainwheel2.png");
  pump_ = &add<Sprite>(build.part(kBehindZ, pump), "gametrainpump.png");
}

void Train::addCar(const Build& build, int index, int color, int item) {
  const Vec2 car = build.ofCar(index, kCarOffset);
  add<Sprite>(build.part(kBehindZ, build.ofCar(index, kBarOffset)), "gametrainbar.png");
  cars_.push_back(&add<Sprite>(build.part(kBodyZ, car), fmt::format("gametrain{}.png", color)));

  // The gap has an item too, at opacity 0. That keeps the indexes in step and leaves `fillGap`
  // with nothing to create.
  Placement load{.z = kItemZ,
                 .position = car + kItemOffset * build.size.spacing,
                 .scale = cargo_.scale.get(),
                 .opacity = index == gapIndex_ ? 0 : kOpaque};
  items_.push_back(&add<Sprite>(load, cargo_.subject.picture(item)));
  if (!cargo_.captioned) return;
  load.z = kCaptionZ;
  // Starts from the item's placement, so the caption in the gap is hidden as well.
  load.position += kCaptionOffset * build.size.spacing;
  load.scale = kTrainCaptionScale;
  captions_.push_back(&add<Sprite>(load, hiraganaPicture(item)));
}

void Train::arrive() {
  playEffect("train01.mp3");
  const int width = kDesignArea.get().width;
  // One screen to the right, so rolling by the width ends at 0, where the parts were laid out.
  // With five cars and a width of 1000 it rolls 1200 and ends at -200.
  setPosition({static_cast<float>(width), 0});
  // Five cars fit only if the engine runs on, out of sight.
  roll(cars_.size() == 5 ? width * 6 / 5 : width);
  pump_->run(
      forever(sequence(moveBy(0.2f, layoutVector(0, -5)), moveBy(0.2f, layoutVector(0, 5)))));
}

void Train::depart() { roll(kDesignArea.get().width); }

void Train::roll(int distance) {
  const auto way = static_cast<float>(-distance);
  // Turns the spokes as far as a wheel of the drawn size would roll, in the same time as the move.
  // At scale 1 the circumference is about 282.7, so 1000 units to the left make about -1273
  // degrees.
  spokes_->run(rotateBy(kRunSeconds, 360 * way / (trainScale_ * kWheelCircumference)));
  run(moveBy(kRunSeconds, {way, 0}));
}

// Tests the items, not the bodies of the cars.
std::optional<int> Train::carAt(Vec2 point) const { return firstHit(items_, point); }

void Train::pulseItem(int car) {
  items_.at(car)->run(swell(cargo_.scale.get(), 0.072f, 0.3f, 0.3f));
}

void Train::fillGap() {
  items_[gapIndex_]->setOpacity(kOpaque);
  // captions_ is empty for cargo without captions, so it mustn't be indexed then.
  if (cargo_.captioned) captions_[gapIndex_]->setOpacity(kOpaque);
}

// The item and caption are sprites of their own and don't shake with the car.
void Train::shakeGapCar() { cars_[gapIndex_]->run(shake(3, 8, 0.05f)); }

void Train::cheer() {
  for (Sprite* item : items_) {
    // Ends a pulse that may still be running, which would set the same scale as the wobble.
    item->stopActions();
    item->run(answerWobble(cargo_.scale.get(), cargo_.cheerWobble));
  }
}

}  // namespace tovalune::games
