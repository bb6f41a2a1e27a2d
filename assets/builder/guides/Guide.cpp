#include "assets/builder/guides/Guide.hpp"

#include <string>

namespace tovalune::builder {

namespace {

/// Pixels to a unit of the stroke box. Two digits come shrunk into one box, so theirs is larger;
/// even 20 stays clear of the scene's buttons.
constexpr float kOneDigitScale = 5.5f;
constexpr float kTwoDigitScale = 6.4f;

/// Puts the stroke box, scaled, in the middle of the pictures.
Guide centred(Guide guide, float scale) {
  const float side = kStrokeBox * scale;
  const Vec2 corner{(guide.width - side) / 2, (guide.height - side) / 2};
  guide.strokes = transformed(std::move(guide.strokes), {{scale, 0}, {0, scale}, corner});
  guide.unit = scale;
  return guide;
}

}  // namespace

Guide kanaGuide(const StrokeSet& strokeSet, std::string_view kana) {
  constexpr int kSide = 480;
  return centred(
      {.width = kSide, .height = kSide, .channelWidth = 40, .strokes = strokeSet.character(kana)},
      kSide / kStrokeBox);
}

Guide numberGuide(const StrokeSet& strokeSet, int number) {
  return centred({.width = 700,
                  .height = 560,
                  .channelWidth = 76,
                  .strokes = strokeSet.lettering(std::to_string(number)).strokes},
                 number < 10 ? kOneDigitScale : kTwoDigitScale);
}

}  // namespace tovalune::builder
