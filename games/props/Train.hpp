#pragma once

#include <optional>
#include <vector>

#include "app/Platform.hpp"
#include "engine/scene/Sprite.hpp"
#include "games/props/Subject.hpp"

namespace tovalune::games {

/// What a train carries.
struct Cargo {
  Subject subject;
  ByEachPlatform<float> scale;  ///< on the cars and on the option cards
  float cheerWobble = 0;
  bool captioned = false;  ///< each item has its hiragana beside it
};

constexpr Cargo kanaCargo(Script script) {
  return {kanaIn(script), {0.27f, 0.28f, 0.25f, 0.25f}, 0.1f};
}
inline constexpr Cargo kPictureCargo{kWords, {0.27f, 0.28f, 0.26f, 0.26f}, 0.06f, true};
inline constexpr Cargo kNumberCargo{kNumbers, {0.27f, 0.28f, 0.25f, 0.25f}, 0.048f};

/// An engine and its cars, one of them empty.
class Train final : public Node {
 public:
  /// Of the arrival, and of the departure.
  static constexpr float kRunSeconds = 3;

  Train(const TrainDeal& deal, const Cargo& cargo);

  /// Drives in from beyond the right edge of the screen, and later out to the left.
  void arrive();
  void depart();

  /// The car whose item lies under the point, the empty one included.
  std::optional<int> carAt(Vec2 point) const;

  // On the screen, at this moment.
  Vec2 pumpPosition() const { return position() + pump_->position(); }
  Vec2 gapPosition() const { return position() + items_[gapIndex_]->position(); }

  void pulseItem(int car);
  void fillGap();
  void shakeGapCar();
  /// All items wobble from now on.
  void cheer();

 private:
  struct Build;

  void addEngine(const Build& build);
  void addCar(const Build& build, int index, int color, int item);
  void roll(int distance);

  Cargo cargo_;
  int gapIndex_;
  float trainScale_ = 1;
  Sprite* pump_ = nullptr;
  Sprite* spokes_ = nullptr;
  std::vector<Sprite*> cars_;
  std::vector<Sprite*> items_;
  std::vector<Sprite*> captions_;
};

}  // namespace tovalune::games
