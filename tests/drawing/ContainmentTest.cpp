/*
 * Scribbles across the whole canvas of each picture with crayon, spray and brush in turn, then
 * compares the painting with the picture's region map. A pixel counts as painted if it isn't
 * white, and none may be painted outside the region where the stroke began. The test runs for two
 * screen types and each page of the list.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "app/content/Kana.hpp"
#include "drawing/PageScroller.hpp"
#include "tests/drawing/Book.hpp"

namespace tovalune::drawing {
namespace {

using test::Book;

struct Tally {
  int regionPixels = 0;
  int paintedInside = 0;
  int paintedOutside = 0;
};

// The painting has to be at least as large as the map, whose side sets the range of both loops.
Tally tally(const Image& painting, const RegionMap& map, int region) {
  Tally count;
  for (int row = 0; row < map.side(); ++row) {
    for (int column = 0; column < map.side(); ++column) {
      const bool inside = map.at(column, row) == region;
      count.regionPixels += inside ? 1 : 0;
      if (painting.at(column, row) != kWhite)
        ++(inside ? count.paintedInside : count.paintedOutside);
    }
  }
  return count;
}

/// A canvas size, and a page of the list.
using Containment = testing::TestWithParam<std::tuple<PlatformType, int>>;

TEST_P(Containment, ScribblingOverEverythingPaintsOnlyTheRegionWhereItBegan) {
  const auto [type, page] = GetParam();
  Book book(type);
  // Page 2 covers pictures 13 to 18; the last page ends at kKanaCount, even if that leaves it
  // short.
  for (int picture = 6 * page + 1; picture <= std::min(6 * page + 6, kKanaCount); ++picture) {
    const RegionMap map = Book::regionMap(picture);
    book.open(picture);
    std::size_t area = 0;
    for (const Tool tool : {Tool::crayon, Tool::spray, Tool::brush}) {
      SCOPED_TRACE(fmt::format("picture {}, tool {}", picture, static_cast<int>(tool)));
      // Counting on gives each tool the next area of the picture, going round again if there are
      // fewer areas than tools.
      const Vec2 start = Book::inArea(picture, area++);
      book.choose(tool);
      book.scribble(start);

      const CanvasPixel pixel = kCanvasPlace.get().pixelAt(start);
      const Tally count = tally(Book::painting(), map, map.at(pixel.column, pixel.row));
      EXPECT_EQ(count.paintedOutside, 0);
      // Crayon and spray may leave gaps, so a quarter of the region is enough for them, while the
      // brush has to fill it.
      EXPECT_GT(count.paintedInside, count.regionPixels / 4);
      if (tool == Tool::brush) {
        EXPECT_EQ(count.paintedInside, count.regionPixels);
      }
      // Paint left by this tool would be counted in the next one's tally.
      book.tap("btneraser*");
    }
    book.close();
  }
  EXPECT_TRUE(book.missing().empty());
}

INSTANTIATE_TEST_SUITE_P(, Containment,
                         testing::Combine(testing::Values(Platform1024x768, Platform1136x640),
                                          testing::Range(0, kLastPage + 1)),
                         [](const auto& test) {
                           // Googletest needs a different name for each case, so the two screens
                           // must differ in the side of their canvas.
                           return fmt::format("Side{}Page{}",
                                              kCanvasPlace.on(std::get<0>(test.param)).side,
                                              std::get<1>(test.param));
                         });

}  // namespace
}  // namespace tovalune::drawing
