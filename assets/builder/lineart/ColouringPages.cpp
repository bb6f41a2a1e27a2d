/*
 * Redraws each page as outlines, renders these to a picture whose alpha holds the lines, and saves
 * it with a small list picture and a plist of seeds. Slivers are inked before the seeds are
 * sought, so the seeds belong to the areas of the line art as saved. A job keeps a reference to
 * the sources, which must outlive it.
 */
#include "assets/builder/lineart/ColouringPages.hpp"

#include <fmt/core.h>

#include "app/content/Kana.hpp"
#include "assets/builder/core/Output.hpp"
#include "assets/builder/core/PlistWriter.hpp"
#include "assets/builder/lineart/Areas.hpp"
#include "assets/builder/lineart/Outline.hpp"
#include "assets/builder/svg/Svg.hpp"

namespace tovalune::builder {

namespace {

using drawing::kLineArtSide;

constexpr float kLineWidth = 7;
constexpr int kListPictureSide = 180;

/// The outlines' black as lines, and all else transparent.
Image linesOf(const Svg& outlines, int side) {
  Image lines = outlines.render(side, side);
  for (Color& pixel : lines.pixels()) {
    // Alpha less green is the share of black: opaque black gives 255, opaque white and a clear
    // pixel both 0. Premultiplied green is at most alpha, so this can't fall below zero.
    pixel = withAlpha(drawing::kLineColor, pixel.a - premultiplied(pixel).g);
  }
  return lines;
}

Image onWhite(Image lines) {
  for (Color& pixel : lines.pixels()) {
    const std::uint8_t grey = 255 - pixel.a;
    pixel = {grey, grey, grey};
  }
  return lines;
}

std::string seedList(const std::vector<drawing::Seed>& seeds) {
  const PlistWriter list;
  PlistNode objects = list.root().addArray("objects");
  for (const auto& [label, position] : seeds) {
    PlistNode object = objects.addDictionary();
    object.addString("where", std::to_string(label));
    // The doubled braces print as single ones, as in "{12.1,40.0}".
    object.addString("pos", fmt::format("{{{:.1f},{:.1f}}}", position.x, position.y));
  }
  return list.text();
}

void makePage(int number, const Sources& sources, Output& output) {
  const std::string page = sources.drawing(fmt::format("pages/{}.svg", kana(number).icon));
  const Svg outlines(outlined(page, kLineArtSide, kLineWidth));
  Image lineArt = linesOf(outlines, kLineArtSide);
  inkSlivers(lineArt);

  output.addPicture(fmt::format("hiral_{:02}.png", number), lineArt);
  // Rendered anew from the outlines, so it lacks the ink put into slivers.
  output.addPicture(fmt::format("lf_{:02}.png", number),
                    onWhite(linesOf(outlines, kListPictureSide)));
  output.addFile(fmt::format("dict{}.plist", number), seedList(findSeeds(lineArt)));
}

}  // namespace

Jobs colouringPageJobs(const Sources& sources) {
  Jobs jobs;
  for (int number = 1; number <= kKanaCount; ++number) {
    jobs.push_back({fmt::format("pages/{}", kana(number).icon),
                    [number, &sources](Output& output) { makePage(number, sources, output); }});
  }
  return jobs;
}

}  // namespace tovalune::builder
