#pragma once

#include <memory>

#include "writing/Chooser.hpp"
#include "writing/WritingScene.hpp"
#include "writing/numbers/CountingView.hpp"

namespace tovalune::writing {

/// Writing the numbers from 0 to 20, each after counting that many animals.
class Write123 final : public WritingScene {
 public:
  static std::unique_ptr<Node> scene() { return std::make_unique<Write123>(); }

  Write123();

 private:
  Item item() const override { return {Script::numbers, currentNumber_}; }
  void openNextItem() override;
  void dropIntroduction() override;
  void showChooser() override { balloonGrid_.open(); }
  void tap(Vec2 point) override;

  /// The balloons.
  void setNumber();
  /// Opens the number that was picked.
  void setTouchedLetter();
  void setAnimal();
  void showNoAnimals();
  void setWriteNumber();

  PreloadedEffects effects_{"effect1.mp3", "effect2.mp3", "effect3.mp3", "effect4.mp3",
                            "selectcolor.mp3"};
  Chooser& balloonGrid_;
  NodeRef<CountingView> animalLayer_;
  NodeRef<Node> emptyBox_;
  int currentNumber_ = 0;
  int animalKind_ = 0;  // none yet
  Timer opening_{[this] { setTouchedLetter(); }};
  Timer setWriteLayer_{[this] { setWriteNumber(); }};  // after the counting
};

}  // namespace tovalune::writing
