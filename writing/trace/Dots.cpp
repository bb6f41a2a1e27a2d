/*
 * Shows the dots of a shape and leads the finger through them. Each dot is a back picture with a
 * glow above it, and all lines lie in one flat list. reach tests only the target dot, settles it
 * and moves on, and setAni then shows the new target. A line starts where target_ % pointsPerLine_
 * is 0, so the lines must be equally long.
 */
#include "writing/trace/Dots.hpp"

#include <fmt/core.h>

#include <span>

#include "app/shared/Motions.hpp"

namespace tovalune::writing {
namespace {

constexpr ByPlatform<float> kFirstDotScale{.pad = 0.625f, .phone = 0.5f};
constexpr ByPlatform<float> kOtherDotScale{.pad = 0.475f, .phone = 0.35f};
constexpr float kPulseGrowth = 0.05f;
constexpr float kFlashGrowth = 0.08f;

constexpr int kGlowZ = 1;

}  // namespace

Dots::Dots(const DotPath& path, ColorCycle& colors) {
  for (const std::vector<LayoutPoint>& line : path) {
    const int color = colors.next();
    pointsPerLine_ = static_cast<int>(line.size());
    for (const LayoutPoint& point : line) {
      // count() is the number of dots added so far, so the remainder is 0 just for the first dot
      // of a line, which is drawn larger.
      const float scale = (count() % pointsPerLine_ == 0 ? kFirstDotScale : kOtherDotScale).get();
      const auto addPicture = [&](int z, char side) -> Sprite& {
        return add<Sprite>({.z = z, .position = point.get(), .scale = scale, .visible = false},
                           fmt::format("t{:02}{}.png", color, side));
      };
      dots_.push_back({addPicture(0, 'b'), addPicture(kGlowZ, 'f'), scale});
    }
  }
  if (!dots_.empty()) setAni();
}

bool Dots::reach(Vec2 point) {
  if (target_ == count()) return false;
  const Dot& dot = dots_[target_];
  if (!dot.back.contains(point) && !dot.front.contains(point)) return false;

  // The pulse repeats until it is stopped, and could stop at any size, so the scale is put back.
  for (Sprite* picture : {&dot.back, &dot.front}) {
    picture->stopActions();
    picture->setScale(dot.baseScale);
  }
  dot.front.setVisible(false);
  // After the last dot target_ equals count(), and setAni would read past the end.
  if (++target_ < count()) setAni();
  return true;
}

void Dots::setAni() {
  // With 8 dots to a line, target 8 brings in dots 8 to 15.
  if (target_ % pointsPerLine_ == 0) {
    for (const Dot& dot : std::span(dots_).subspan(target_, pointsPerLine_)) {
      dot.back.setVisible(true);
    }
  }
  const Dot& dot = dots_[target_];
  const float peak = dot.baseScale + kPulseGrowth;
  dot.back.run(pulse(0.5f, dot.baseScale, peak));
  dot.front.setVisible(true);
  dot.front.run(forever(sequence(together(scaleTo(0.5f, peak), fadeIn(0.3f)),
                                 together(scaleTo(0.5f, dot.baseScale), fadeOut(0.3f)))));
}

void Dots::setAni2(int number) {
  const Dot& dot = dots_[number];
  const float peak = dot.baseScale + kFlashGrowth;
  dot.back.run(sequence(scaleTo(0.1f, peak), scaleTo(0.1f, dot.baseScale), fadeOut(0.3f)));
  dot.front.setVisible(true);
  // reach may have stopped the glow halfway through a fade, so the flash starts it from nothing.
  dot.front.setOpacity(0);
  dot.front.run(sequence(together(scaleTo(0.1f, peak), fadeIn(0.1f)),
                         together(scaleTo(0.1f, dot.baseScale), fadeOut(0.1f))));
}

}  // namespace tovalune::writing
