/*
 * Checks the rules behind writing and tracing on small hand-made data, with no scene running. The
 * two list readers get property lists put together as text by listOf and entry, and refuse bad
 * ones with an empty result. StrokeOrder is fed points and then a release, and Brush returns the
 * bitmap it would paint, which is compared as a whole.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "writing/canvas/Brush.hpp"
#include "writing/rules/MarkerList.hpp"
#include "writing/rules/StrokeOrder.hpp"
#include "writing/trace/DotPath.hpp"

namespace tovalune::writing {
namespace {

PropertyList listOf(const std::string& entries) {
  // value() throws on text that doesn't parse, so a refusal seen below comes from the reader and
  // not from the XML.
  return PropertyList::parse(asBytes("<plist><dict>" + entries + "</dict></plist>")).value();
}

std::string entry(std::string_view key, std::string_view text) {
  return fmt::format("<key>{}</key><string>{}</string>", key, text);
}

TEST(StrokeOrder, JudgesOnlyTheOrderInWhichMarkersAreFirstTouched) {
  // Along a line: marker 1 from 0 to 10, marker 2 from 20 to 30, marker 3 from 28 to 40.
  const std::vector<Rect> markers{{0, 0, 10, 10}, {20, 0, 10, 10}, {28, 0, 12, 10}};
  struct Case {
    std::string_view what;
    std::vector<float> points;
    float release;
    Verdict verdict;
    bool wrongOrder = false;
  };
  // The release is judged as a touch too: 40 is still inside marker 3 and completes it. 29 lies in
  // marker 2, which is next, but also in marker 3, and that is enough for a failure. A mistake by
  // an earlier point, as at 22, stays, and the right order after it leaves the release undecided.
  for (const Case& c : std::initializer_list<Case>{
           {"in order, lifted anywhere", {-5, 5, 22, 35}, 99, Verdict::success},
           {"lifted on the last one's edge", {5, 22}, 40, Verdict::success},
           {"back over a passed one", {5, 22, 5, 35}, 5, Verdict::success},
           {"not finished", {5, 22}, 99, Verdict::undecided},
           {"lifted on a later one", {5}, 35, Verdict::failure, true},
           {"in the next and a later one at once", {5}, 29, Verdict::failure, true},
           {"no way back from a mistake", {22, 5, 22, 35}, 35, Verdict::undecided, true},
       }) {
    StrokeOrder order(markers);
    for (const float x : c.points) order.testPoint({x, 5});
    EXPECT_EQ(order.testRelease({c.release, 5}), c.verdict) << c.what;
    EXPECT_EQ(order.wrongOrder(), c.wrongOrder) << c.what;
  }
}

TEST(MarkerList, PlacesBoxesByScriptAndPlatformType) {
  // The centre is twice the position, here moved on by (32, 64): (232, 364), less half of 56 by
  // 120, gives the corner (204, 304).
  EXPECT_EQ(markerBox({100, 150}, Script::hiragana, Platform1024x768), (Rect{204, 304, 56, 120}));
  EXPECT_EQ(markerBox({100, 150}, Script::katakana, Platform960x640), (Rect{179, 255, 42, 90}));
  EXPECT_LT(distance(markerBox({100, 150}, Script::numbers, Platform1136x640).centre(), {288, 260}),
            0.001f);
  EXPECT_LT(distance(markerBox({100, 150}, Script::numbers, Platform1024x768).centre(), {232, 364}),
            0.001f);
}

TEST(MarkerList, TakesMarkersInAnyOrderButNoGapRepeatOrBadPosition) {
  const auto read = [](std::string_view first, std::string_view second, std::string_view position) {
    const std::string array =
        fmt::format("<key>character - 47</key><array><dict>{}{}</dict><dict>{}{}</dict></array>",
                    entry("sequence", first), entry("position", "{9,9}"), entry("sequence", second),
                    entry("position", position));
    return readMarkers(listOf(array), {Script::katakana, 1}, Platform960x640);
  };
  // Sequence 1 comes second in the array but first in the result, at twice {5,6}.
  EXPECT_EQ(read("2", "1", "{5,6}").value().front().centre(), (Vec2{10, 12}));
  EXPECT_FALSE(read("1", "3", "{5,6}"));
  EXPECT_FALSE(read("1", "1", "{5,6}"));
  EXPECT_FALSE(read("0", "1", "{5,6}"));
  EXPECT_FALSE(read("1", "2", "{5}"));
}

TEST(DotPath, RefusesAShapeWhoseLinesAreMissingOrUnequal) {
  const auto read = [](std::string_view lines, std::string_view secondLength, int shape = 1) {
    return readDotPath(listOf("<key>trace - 1</key><array><dict>" + entry("totalline", lines) +
                              entry("line1", "1") + entry("position1 - 1", "{1,2}") +
                              entry("line2", secondLength) + entry("position2 - 1", "{3,4}") +
                              entry("position2 - 2", "{5,6}") + "</dict></array>"),
                       shape);
  };
  EXPECT_EQ(read("2", "1").value().at(1).at(0).x, 3);
  EXPECT_FALSE(read("2", "2"));
  EXPECT_FALSE(read("0", "1"));
  EXPECT_FALSE(read("3", "1"));
  EXPECT_FALSE(read("2", "1", 2));
}

TEST(Brush, StampsItsDarkPixelsWhereverTheCurveHasMovedMoreThanTwenty) {
  Image picture(2, 2, kWhite);
  // Only 154 counts as dark; 155 is already too light, so a stamp is one pixel.
  picture.at(0, 0).r = 154;
  picture.at(1, 0).r = 155;
  Brush brush(2);
  ASSERT_TRUE(brush.setGray(picture));

  // The ends are 20.5 apart, just over the step. Rows count from the top, so y 90 is row 10, and
  // half the brush off gives 9. The second stamp lies 20 columns on, so the area is 20 + 2 = 22
  // wide.
  const std::array<Vec2, 3> points{{{10, 90}, {30, 70}, {30.5f, 90}}};
  const auto stamp = brush.stampAlong(points, kBlack, {0, 0, 100, 100}).value();
  Image expected(22, 2);
  expected.at(0, 0) = expected.at(20, 0) = kBlack;
  EXPECT_EQ(stamp.area, (PixelRect{9, 9, 22, 2}));
  EXPECT_EQ(stamp.bitmap, expected);
}

}  // namespace
}  // namespace tovalune::writing
