/*
 * Checks that line art can be filled in area by area, at the map sizes of the pad and of the
 * phones. The built pages are read from their files, while findSeeds, inkSlivers and outlined get
 * drawings made here, simple enough to work out the result by hand. For the numbering, areasOf
 * supplies the reference: it numbers the areas straight from the art, without the seeds under
 * test.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "app/content/Kana.hpp"
#include "assets/builder/core/Files.hpp"
#include "assets/builder/lineart/Areas.hpp"
#include "assets/builder/lineart/Outline.hpp"
#include "assets/builder/svg/Svg.hpp"
#include "drawing/RegionMap.hpp"

namespace tovalune::builder {
namespace {

using drawing::kPadMapSide;
using drawing::kPhoneMapSide;
using drawing::RegionMap;
using drawing::Seed;

/// A square of 40 design units, about 8 mm on a pad.
constexpr int kFingertip = 40;

/// A map of the art on which every separate area has a number of its own.
RegionMap areasOf(const Image& art, int side) {
  RegionMap map(side, art);
  int next = RegionMap::kUnnumbered + 1;
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // A fill numbers its whole area at once, so later pixels of that area are passed over and
      // next goes up once per area.
      if (map.at(x, y) == RegionMap::kUnnumbered) map.floodfill(x, y, next++);
    }
  }
  return map;
}

// Finds the labels of areas that hold a clear square of kFingertip pixels a side. run counts the
// clear pixels up to x in this row, and clearRows[x] the rows in succession in which that run was
// at least 40 long. When the count gets to 40, the square whose lower right corner is (x, y) is
// free of lines, so it lies within one area and the label at its corner stands for it.
std::set<int> labelsWithRoomForAFinger(const RegionMap& map) {
  std::set<int> labels;
  std::vector<int> clearRows(map.side());  // In a row above each pixel, for a fingertip's width.
  for (int y = 0; y < map.side(); ++y) {
    for (int x = 0, run = 0; x < map.side(); ++x) {
      run = map.at(x, y) == RegionMap::kLine ? 0 : run + 1;
      clearRows[x] = run >= kFingertip ? clearRows[x] + 1 : 0;
      if (clearRows[x] == kFingertip) labels.insert(map.at(x, y));
    }
  }
  return labels;
}

/// On both maps each area of the drawing, whole, has one label that no other area has.
void expectWellNumbered(const Image& art, const std::vector<Seed>& seeds) {
  // The reference is always the pad's map, since an area may fall into pieces on the phones' map,
  // and those pieces must then share a label.
  const RegionMap drawn = areasOf(art, kPadMapSide);
  for (const int side : {kPadMapSide, kPhoneMapSide}) {
    SCOPED_TRACE(side);
    const RegionMap bare(side, art);
    RegionMap map = bare;
    map.setFloodRect(seeds);

    // A seed on a line would number the line, and one labelled 0 would make a line of its area.
    int changedLines = 0;
    int unnumbered = 0;
    std::set<std::pair<int, int>> labelAndArea;
    for (int y = 0; y < side; ++y) {
      std::pair<int, int> last;
      for (int x = 0; x < side; ++x) {
        const int label = map.at(x, y);
        // Counts a difference either way: a line that was given a number, or an area that became a
        // line.
        changedLines += (label == RegionMap::kLine) != (bare.at(x, y) == RegionMap::kLine);
        unnumbered += label == RegionMap::kUnnumbered;
        // Scales the pixel up to the pad's map; on the pad itself this is the same pixel.
        const int area = drawn.at(x * kPadMapSide / side, y * kPadMapSide / side);
        // Near an edge the two sizes may disagree on what is line, so a pixel counts only where
        // both maps are clear.
        if (label == RegionMap::kLine || area == RegionMap::kLine) continue;
        if (std::exchange(last, {label, area}) != std::pair{label, area}) labelAndArea.insert(last);
      }
    }
    EXPECT_EQ(changedLines, 0);
    EXPECT_EQ(unnumbered, 0);

    std::set<int> labels;
    std::set<int> areas;
    // The pairs in the set all differ, so a label met again here has another area, and an area met
    // again has another label.
    for (const auto& [label, area] : labelAndArea) {
      EXPECT_TRUE(labels.insert(label).second) << "two areas share label " << label;
      EXPECT_TRUE(areas.insert(area).second) << "an area has a second label, " << label;
    }
  }
}

std::string asset(const std::string& name) { return readFile(Path(TOVALUNE_ASSETS) / name); }

class ColouringPage : public testing::TestWithParam<int> {};

TEST_P(ColouringPage, HasEveryAreaNumberedAndFiveThatAFingerCanHit) {
  const int number = GetParam();
  const Image art =
      Image::decodePng(asBytes(asset(fmt::format("hiral_{:02}.png", number)))).value();
  const PropertyList seedList =
      PropertyList::parse(asBytes(asset(fmt::format("dict{}.plist", number)))).value();

  expectWellNumbered(art, drawing::seedsOf(seedList));
  for (const int side : {kPadMapSide, kPhoneMapSide}) {
    EXPECT_GE(labelsWithRoomForAFinger(RegionMap(side, art, seedList)).size(), 5u) << side;
  }

  const Image small = Image::decodePng(asBytes(asset(fmt::format("lf_{:02}.png", number)))).value();
  EXPECT_EQ(small.area(), (PixelRect{0, 0, 180, 180}));
  EXPECT_TRUE(std::ranges::all_of(small.pixels(), [](Color pixel) { return pixel.a == 255; }));
}

// Range leaves out its end, hence the 1 added to reach the last page.
INSTANTIATE_TEST_SUITE_P(All, ColouringPage, testing::Range(1, kKanaCount + 1),
                         testing::PrintToStringParamName());

template <typename IsLine>
Image artWhere(IsLine isLine) {
  Image art(kPadMapSide, kPadMapSide);
  for (int y = 0; y < kPadMapSide; ++y) {
    for (int x = 0; x < kPadMapSide; ++x) {
      if (isLine(x, y)) art.at(x, y) = drawing::kLineColor;
    }
  }
  return art;
}

TEST(Seeds, AnAreaThatFallsApartOnThePhonesKeepsOneLabel) {
  // The wall fills columns 320 to 327 and is open in row 303 alone. That one row joins the two
  // sides into a single area, yet it takes two seeds, which have to agree on the label.
  const Image wallWithAChink = artWhere([](int x, int y) { return x / 8 == 40 && y != 303; });
  const std::vector<Seed> seeds = findSeeds(wallWithAChink);
  EXPECT_EQ(seeds.size(), 2u);
  expectWellNumbered(wallWithAChink, seeds);
}

// The art is a grid of cells 48 wide, each with 8 of line and 40 of open space, counted in rows of
// 16; cells from count on are inked. With 254, the last open cell is number 253, the fourteenth in
// row 15.
TEST(Seeds, LabelsRunOutBeforeTheOneThatMeansUnnumbered) {
  const auto withAreas = [](int count) {
    return artWhere(
        [=](int x, int y) { return x % 48 < 8 || y % 48 < 8 || y / 48 * 16 + x / 48 >= count; });
  };
  expectWellNumbered(withAreas(254), findSeeds(withAreas(254)));
  EXPECT_THROW(findSeeds(withAreas(255)), std::runtime_error);
}

TEST(Slivers, AreInkedWhileWiderAreasStayOpen) {
  // Lines at 80 to 87 and 92 to 99 leave a gap of 4, which is filled, while the wide areas on
  // either side stay as they were.
  Image art = artWhere([](int x, int) { return x / 8 == 10 || (x >= 92 && x < 100); });
  inkSlivers(art);
  EXPECT_EQ(art, artWhere([](int x, int) { return x >= 80 && x < 100; }));
}

// The view box of 50 is drawn at 100 pixels, so a side at 10 falls on 20, and a line of 4 about it
// covers 18 to 21. Ink is solid without an outline, from 20 to 39, with the glint cut out at 28 to
// 31. A joined group is outlined as one shape and on its outside: it spans 20 to 49, so its lines
// are 16 to 19 and 50 to 53.
TEST(Outlines, AreEquallyWideAtAnyScaleAndFollowTheClasses) {
  // What lies along a row, at 100 pixels and with lines of 4: the runs of black, as first and last.
  const std::map<std::string, std::string> cases{
      {R"(<rect x="10" width="10" height="50" fill="red"/>)", "18-21 38-41 "},
      {R"svg(<g transform="rotate(0) scale(5)"><rect x="2" width="2" height="9"/></g>)svg",
       "18-21 38-41 "},
      {R"(<svg x="10" width="10" height="50" viewBox="0 0 1 5"><rect width="1" height="5"/></svg>)",
       "18-21 38-41 "},
      {R"(<path d="M10 0v50" fill="none" stroke-width="9"/>)", "18-21 "},
      {R"(<path d="M10 0v50" fill="none"/><rect x="5" width="10" height="50"/>)", "8-11 28-31 "},
      {R"(<rect x="10" width="10" height="50" class="ink"/>
          <rect x="14" width="2" height="50" class="glint"/>)",
       "20-27 32-39 "},
      {R"(<rect x="10" width="10" height="50" class="shade"/>)", ""},
      {R"(<g class="joined"><rect x="10" width="10" height="50"/>
          <path d="M22 0v50" fill="none" stroke-width="6"/></g>)",
       "16-19 50-53 "},
  };
  for (const auto& [shapes, expected] : cases) {
    const std::string svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 50 50">{}</svg>)", shapes);
    const Image picture = Svg(outlined(svg, 100, 4)).render(100, 100);
    const auto black = [&](int x) { return picture.at(x, 50) == kBlack; };
    std::string runs;
    // Stops one short of both edges, because each pixel is compared with its neighbours on the
    // left and the right.
    for (int x = 1; x < 99; ++x) {
      if (black(x) && !black(x - 1)) runs += fmt::format("{}-", x);
      if (black(x) && !black(x + 1)) runs += fmt::format("{} ", x);
    }
    EXPECT_EQ(runs, expected) << shapes;
  }
}

}  // namespace
}  // namespace tovalune::builder
