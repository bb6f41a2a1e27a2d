/*
 * Makes guides for the kana and the numbers from the KanjiVG strokes and checks them by geometry:
 * hints against strokes and against each other, digits against the edges of their pictures. A
 * stroke is the middle line of a channel, so the checks for room allow for half the channel's
 * width. The last test gives the path parser text of its own.
 */
#include <gtest/gtest.h>

#include "app/content/Kana.hpp"
#include "app/content/Numbers.hpp"
#include "assets/builder/guides/Guide.hpp"
#include "assets/builder/guides/Hints.hpp"

namespace tovalune::builder {
namespace {

const StrokeSet strokeSet(TOVALUNE_ASSET_SOURCES "/node_modules/@madcat/kanjivg/dist/main");

void expectClearHints(const Guide& guide) {
  const std::vector<Hint> hints = placeHints(guide.strokes);
  // Stops on a mismatch, as the loop below uses one index for both lists.
  ASSERT_EQ(hints.size(), guide.strokes.size());
  // A badge whose middle lies within this inset page is wholly on the picture.
  const Rect page{kBadgeReach, kBadgeReach, guide.width - 2 * kBadgeReach,
                  guide.height - 2 * kBadgeReach};
  for (std::size_t i = 0; i < hints.size(); ++i) {
    const Vec2 start = guide.strokes[i].front();
    EXPECT_TRUE(page.contains(hints[i].badge));
    EXPECT_LT(distance(hints[i].badge, start), guide.channelWidth);
    // The arrow has to lead away from the start of its stroke.
    EXPECT_GT(distance(hints[i].arrow.back(), start), distance(hints[i].arrow.front(), start));
    for (std::size_t other = 0; other < hints.size(); ++other) {
      if (other == i) continue;
      // With their middles twice the reach apart, two badges can touch but not overlap.
      EXPECT_GE(distance(hints[i].badge, hints[other].badge), 2 * kBadgeReach);
      EXPECT_GE(distanceTo(hints[i].arrow, hints[other].badge), kBadgeReach + kArrowReach);
      EXPECT_GT(distanceTo(hints[i].arrow, hints[other].arrow.back()), kArrowReach);
    }
  }
}

TEST(Guide, EveryStrokeOfEveryKanaHasAHintAtItsStartThatCoversNoOther) {
  for (const Kana& each : kKana) {
    for (const std::string_view letter : {each.hiragana, each.katakana}) {
      SCOPED_TRACE(letter);
      expectClearHints(kanaGuide(strokeSet, letter));
    }
  }
}

TEST(Guide, NumbersFitTheirPicturesWithTheTensFirstAndApartFromTheUnits) {
  for (int number = 0; number <= kHighestNumber; ++number) {
    SCOPED_TRACE(number);
    const Guide guide = numberGuide(strokeSet, number);
    const Rect bounds = boundsOf(guide.strokes);
    EXPECT_GT(std::min(bounds.x, bounds.y), guide.channelWidth / 2);
    EXPECT_LT(bounds.x + bounds.width, guide.width - guide.channelWidth / 2);
    EXPECT_LT(bounds.y + bounds.height, guide.height - guide.channelWidth / 2);
    if (number < 10) continue;
    // The first stroke is the tens digit, and those after it belong to the units.
    const Rect units = boundsOf({guide.strokes.begin() + 1, guide.strokes.end()});
    // Each channel spreads half its width from its middle line, so more than 1.5 widths between
    // the lines leaves over half a width clear.
    EXPECT_GT(units.left() - boundsOf({guide.strokes[0]}).right(), 1.5f * guide.channelWidth);
  }
}

TEST(Guide, OneIsAPlainBarAndEightStartsOverTheTop) {
  EXPECT_EQ(boundsOf(numberGuide(strokeSet, 1).strokes).width, 0);
  const Polyline eight = numberGuide(strokeSet, 8).strokes.at(0);
  EXPECT_LT(pointAlong(eight, 100).y, eight.front().y - 50);
}

TEST(Polyline, ReadsRelativeAndRepeatedCommandsAndRefusesOthers) {
  // Goes from (10, 20) to (40, 20), to (40, 60) and back, which is 30, 40 and 50 long. The second
  // curve relies on the c before it, and the minus sign alone parts -30 from -40. A distance of 50
  // ends 20 down the second side, at (40, 40).
  const Polyline line = parsePathData("M10,20c10,0,20,0,30,0 0,5 0,15 0,40l-30-40");
  EXPECT_NEAR(lengthOf(line), 30 + 40 + 50, 0.01);
  EXPECT_NEAR(distance(pointAlong(line, 50), {40, 40}), 0, 0.01);
  EXPECT_EQ(line.back(), line.front());
  // In turn: nothing at all, a move without a line, no move at the start, a curve short of
  // numbers, and a command that is not supported.
  for (const char* bad : {"", "M1,2", "L1,2L3,4", "M1,2c3,4", "M1,2a3,4"}) {
    EXPECT_THROW(parsePathData(bad), std::runtime_error) << bad;
  }
}

}  // namespace
}  // namespace tovalune::builder
