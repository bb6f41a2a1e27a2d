/*
 * Builds region maps from small synthetic line art and checks which number each pixel ends up
 * with. A map first marks the lines, then each seed floods the area around its point with its
 * number, and what no seed reaches stays unnumbered.
 */
#include <gtest/gtest.h>

#include <string>

#include "drawing/RegionMap.hpp"

namespace tovalune::drawing {
namespace {

Image blankArt() { return {kLineArtSide, kLineArtSide}; }

// A wall one pixel wide from top to bottom, which parts the art into a left and a right area.
Image artWithWallAt(int column, Color color = kLineColor) {
  Image art = blankArt();
  for (int row = 0; row < kLineArtSide; ++row) art.at(column, row) = color;
  return art;
}

RegionMap numbered(int side, const Image& art, const std::vector<Seed>& seeds) {
  RegionMap map(side, art);
  map.setFloodRect(seeds);
  return map;
}

TEST(RegionMap, OnlyTheLineColorIsALine) {
  EXPECT_EQ(RegionMap(kPadMapSide, artWithWallAt(9)).at(9, 0), RegionMap::kLine);
  // The match is exact: one step of blue or of alpha is enough to leave a pixel open.
  for (const Color open : {kBlack, Color{1, 1, 1, 254}, Color{1, 1, 2, 255}}) {
    EXPECT_EQ(RegionMap(kPadMapSide, artWithWallAt(9, open)).at(9, 0), RegionMap::kUnnumbered);
  }
}

TEST(RegionMap, ArtOfTheWrongSizeHasNoLines) {
  for (const int side : {kPadMapSide, kPhoneMapSide}) {
    // The art is nothing but line color, yet its wrong size makes the map ignore it, so the seed
    // floods through to the far corner.
    const RegionMap map = numbered(side, Image(700, 768, kLineColor), {{4, {5, 5}}});
    EXPECT_EQ(map.at(side - 1, side - 1), 4);
  }
}

TEST(RegionMap, ADiagonalSeparatesAndAGapOfOnePixelJoins) {
  Image diagonal = blankArt();
  for (int i = 0; i < kLineArtSide; ++i) diagonal.at(i, i) = kLineColor;
  const RegionMap halves = numbered(kPadMapSide, diagonal, {{1, {500, 10}}});
  // The fill steps sideways, up and down but not across corners; otherwise it would slip through
  // the diagonal.
  EXPECT_EQ(halves.at(767, 766), 1);
  EXPECT_EQ(halves.at(766, 767), RegionMap::kUnnumbered);

  Image gap = artWithWallAt(300);
  gap.at(300, 400) = kTransparent;
  // The fill starts left of the wall and can get to the right just through the open pixel at row
  // 400.
  EXPECT_EQ(numbered(kPadMapSide, gap, {{1, {0, 0}}}).at(767, 0), 1);
}

TEST(RegionMap, FillsRoundEveryTurnOfAComb) {
  Image comb = blankArt();
  for (int row = 1; row < kLineArtSide; row += 2) {
    for (int column = 0; column < kLineArtSide; ++column) comb.at(column, row) = kLineColor;
    // Odd rows are walls that open at alternate ends (row 1 at column 767, row 3 at column 0),
    // which leaves one long winding corridor.
    comb.at(row % 4 == 1 ? 767 : 0, row) = kTransparent;
  }
  const RegionMap map = numbered(kPadMapSide, comb, {{7, {400, 400}}});
  for (int row = 0; row < kLineArtSide; row += 2) ASSERT_EQ(map.at(383, row), 7) << row;
}

TEST(RegionMap, SeedsWorkInOrderAndThoseOffTheMapAreSkipped) {
  const RegionMap map =
      numbered(kPadMapSide, artWithWallAt(300),
               {{1, {10, 10}}, {2, {20, 20}}, {3, {768, 0}}, {4, {400, -1}}, {5, {1e30f, 0}}});
  EXPECT_EQ(map.at(10, 10), 2);
  EXPECT_EQ(map.at(400, 0), RegionMap::kUnnumbered);
}

TEST(RegionMap, AThinLineStillHoldsOnAPhoneWhereverItFalls) {
  // Six columns of art shrink to five on the phone, so six neighbouring walls try each way a line
  // can fall between them.
  for (int wall = 120; wall < 126; ++wall) {
    const RegionMap map =
        numbered(kPhoneMapSide, artWithWallAt(wall), {{1, {100, 200}}, {2, {767, 767}}});
    // Seeds are given in pixels of the art: 100 and 200 divided by 1.2 come to 83 and 166 on the
    // map.
    EXPECT_EQ(map.at(83, 166), 1) << wall;
    EXPECT_EQ(map.at(639, 0), 2) << wall;
  }
}

TEST(RegionMap, ReadsASeedListAndSkipsWhatIsIncomplete) {
  const std::string file =
      "<plist><dict><key>objects</key><array>"
      "<dict><key>where</key><string>012</string><key>pos</key><string>{1.5,2}</string></dict>"
      "<dict><key>where</key><string>3</string></dict>"
      "<dict><key>pos</key><string>{400,2}</string></dict>"
      "</array></dict></plist>";
  const RegionMap map(kPadMapSide, artWithWallAt(300), PropertyList::parse(asBytes(file)).value());
  // 012 is read as decimal 12, not as octal 10.
  EXPECT_EQ(map.at(0, 700), 12);
  EXPECT_EQ(map.at(400, 2), RegionMap::kUnnumbered);
}

}  // namespace
}  // namespace tovalune::drawing
