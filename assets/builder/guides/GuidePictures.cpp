/*
 * Renders each guide as a pair of PNGs from SVG drawings filled in with values worked out from the
 * strokes: the channel goes into the picture ending in "b", the outline and any hints into the one
 * ending in "f". Guides are built while the jobs are listed, but hints are placed and pictures
 * drawn only when a job runs. The jobs copy their guide but keep a reference to the sources, so
 * the sources must outlive them.
 */
#include "assets/builder/guides/GuidePictures.hpp"

#include <fmt/core.h>

#include <cmath>
#include <numbers>

#include "app/content/Kana.hpp"
#include "app/content/Numbers.hpp"
#include "assets/builder/core/Output.hpp"
#include "assets/builder/guides/Guide.hpp"
#include "assets/builder/guides/Hints.hpp"
#include "assets/builder/pictures/Palette.hpp"
#include "assets/builder/svg/Svg.hpp"

namespace tovalune::builder {

namespace {

// Added on both sides of the channel: a channel 40 wide gets an outer width of 48.
constexpr float kOutlineWidth = 4;
constexpr float kArrowHeadLength = 15;

/// The numbers' wide channels take larger hints.
constexpr float kKanaHintScale = 1;
constexpr float kNumberHintScale = 1.55f;

/// Red, blue, green and violet: strokes that follow each other differ clearly.
constexpr std::array kStrokeHues{0, 4, 3, 6};

std::string text(float value) { return fmt::format("{:.2f}", value); }
std::string text(Vec2 point) { return text(point.x) + ' ' + text(point.y); }

Values valuesOf(const Guide& guide) {
  return {{"width", text(guide.width)},
          {"height", text(guide.height)},
          {"strokes", pathData(guide.strokes)},
          {"channel", text(guide.channelWidth)},
          {"outer", text(guide.channelWidth + 2 * kOutlineWidth)}};
}

Values valuesOf(const Hint& hint, std::size_t index, float scale) {
  // The shaft stops a head's length before the tip, and the heading is taken between the two, so
  // it follows the last of a curved arrow. With y downwards, straight down gives 90 degrees, which
  // is how SVG turns too.
  const Polyline shaft = stretchOf(hint.arrow, 0, lengthOf(hint.arrow) - kArrowHeadLength, 3);
  const Vec2 heading = hint.arrow.back() - shaft.back();
  // The numbers start at 1, and the hues start over after the last: the fifth stroke, index 4, is
  // red again.
  Values values = colored(std::to_string(index + 1), kStrokeHues.at(index % kStrokeHues.size()));
  values.insert(
      {{"scale", text(scale)},
       {"badge", text(hint.badge)},
       {"shaft", pathData({shaft})},
       {"tip", text(hint.arrow.back())},
       {"heading", text(std::atan2(heading.y, heading.x) * 180 / std::numbers::pi_v<float>)}});
  return values;
}

std::string frontOf(const Guide& guide, float hintScale, const Sources& sources) {
  std::string layers = sources.drawing("guides/outline.svg", valuesOf(guide));
  // `placeHints` works with fixed reaches, so the strokes are shrunk to its units instead. At a
  // scale of 1.55, a badge's reach of 19 stands for about 29 pixels.
  const std::vector<Hint> hints =
      placeHints(transformed(guide.strokes, {{1 / hintScale, 0}, {0, 1 / hintScale}}));
  for (std::size_t index = 0; index < hints.size(); ++index) {
    Values values = valuesOf(hints[index], index, hintScale);
    values.merge(valuesOf(guide));
    layers += sources.drawing("guides/hint.svg", values);
  }
  // Puts the separate drawings into one document, with one unit to a pixel.
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}">{}</svg>)",
                     guide.width, guide.height, layers);
}

void addPictures(Output& output, const std::string& name, const Guide& guide,
                 const std::string& front, const Sources& sources) {
  const Svg back(sources.drawing("guides/channel.svg", valuesOf(guide)));
  output.addPicture(name + "b.png", back.render(guide.width, guide.height));
  output.addPicture(name + "f.png", Svg(front).render(guide.width, guide.height));
}

Job guideJob(const std::string& name, const Guide& guide, float hintScale, const Sources& sources) {
  return {"guides/" + name, [name, guide, hintScale, &sources](Output& output) {
            addPictures(output, name, guide, frontOf(guide, hintScale, sources), sources);
          }};
}

}  // namespace

Job roadPictureJob(const std::string& name, const Guide& guide, const Sources& sources) {
  return {"roads/" + name, [name, guide, &sources](Output& output) {
            const std::string edges = sources.drawing("guides/outline.svg", valuesOf(guide));
            addPictures(output, name, guide, edges, sources);
          }};
}

Jobs guidePictureJobs(const Sources& sources) {
  const StrokeSet& strokes = sources.strokes();
  Jobs jobs;
  for (int number = 1; number <= kKanaCount; ++number) {
    jobs.push_back(guideJob(fmt::format("hira{:02}", number),
                            kanaGuide(strokes, kana(number).hiragana), kKanaHintScale, sources));
    jobs.push_back(guideJob(fmt::format("kata{:02}", number),
                            kanaGuide(strokes, kana(number).katakana), kKanaHintScale, sources));
  }
  // Numbers start at 0 and kana at 1; both are padded to two digits, as in "00" and "hira01".
  for (int number = 0; number <= kHighestNumber; ++number) {
    jobs.push_back(guideJob(fmt::format("{:02}", number), numberGuide(strokes, number),
                            kNumberHintScale, sources));
  }
  return jobs;
}

}  // namespace tovalune::builder
