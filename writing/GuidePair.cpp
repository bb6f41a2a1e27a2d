/*
 * Fades in the back and front pictures of an item, at depths that leave room for the canvas
 * between them.
 */
#include "writing/GuidePair.hpp"

#include <fmt/core.h>

#include "writing/Depth.hpp"
#include "writing/rules/WritingLayout.hpp"

namespace tovalune::writing {
namespace {

struct GuideStyle {
  std::string_view prefix;
  float fadeSeconds;
};

constexpr ByScript<GuideStyle> kGuideStyle{
    .hiragana = {"hira", 0.5f}, .katakana = {"kata", 0.01f}, .numbers = {"", 0.5f}};

}  // namespace

void GuidePair::show(Item item, std::function<void()> onShown) {
  const GuideStyle& style = kGuideStyle.of(item.script);
  const Spot spot = guideSpot(item, platformType());
  // The file name joins prefix, number and side: hiragana 7 gives `hira07b.png` behind and
  // `hira07f.png` in front, while number 7 gives `07b.png` and `07f.png`.
  const auto addPicture = [&](int z, char side) -> Sprite& {
    return scene_.add<Sprite>(
        {.z = z, .position = spot.position, .scale = spot.scale, .opacity = 0},
        fmt::format("{}{:02}{}.png", style.prefix, item.number, side));
  };

  back_.replace(addPicture(kGuideBackZ, 'b')).run(fadeIn(style.fadeSeconds));
  front_.replace(addPicture(kGuideFrontZ, 'f')).run(fadeIn(style.fadeSeconds));
  // Waits as long as the fade, which runs beside it. An empty function is skipped, as calling one
  // throws.
  if (onShown) front_->run(sequence(delay(style.fadeSeconds), call(std::move(onShown))));
}

void GuidePair::remove() {
  back_.remove();
  front_.remove();
}

}  // namespace tovalune::writing
