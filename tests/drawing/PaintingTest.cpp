/*
 * Paints in one opened picture through simulated touches and compares the canvas pixel by pixel.
 * The fixture opens the picture and drops the events this caused, so a test sees just its own
 * sounds. A crayon stroke is first kept on a layer of its own and merged into the painting a few
 * frames later, so the tests look at both. The region map tells which pixels a stroke may reach:
 * those of the region it started in.
 */
#include <gmock/gmock.h>

#include "engine/scene/ParticleSystem.hpp"
#include "tests/drawing/Book.hpp"

namespace tovalune::drawing {
namespace {

using test::Book;
using test::isAll;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kDog = 2;
// What a fresh book paints with as long as no crayon is picked.
constexpr Color kRed{237, 28, 36};

class Painting : public testing::Test {
 protected:
  Painting() {
    book.open(kDog);
    book.takeEvents();
  }

  static Color paintAt(Vec2 point) {
    const CanvasPixel pixel = kCanvasPlace.get().pixelAt(point);
    return Book::painting().at(pixel.column, pixel.row);
  }

  static bool sparkles() {
    // Looks just at the direct children of the running scene, so a particle system nested deeper
    // would go unnoticed.
    return std::ranges::any_of(director().scene()->children(), [](const auto& child) {
      return dynamic_cast<const ParticleSystem*>(child.get()) != nullptr;
    });
  }

  Vec2 onALine() const {
    // The search has no end of its own: row 400 of this picture must cross a line.
    for (int column = 0;; ++column) {
      if (map.at(column, 400) == RegionMap::kLine) return Book::over(column, 400);
    }
  }

  Book book;
  const RegionMap map = Book::regionMap(kDog);
  const Vec2 spot = Book::inArea(kDog, 0);
};

// Each tap on the size button moves on to the next radius, and the eraser clears the dot before
// it, so one disc is compared at a time.
TEST_F(Painting, EachDotSizeLandsOnExactlyItsDisc) {
  book.choose(Tool::brush);
  const CanvasPixel centre = kCanvasPlace.get().pixelAt(spot);
  for (const int radius : {20, 30, 40}) {
    book.tap("btnsize*");
    book.tap("btneraser*");
    // The tap is a fraction off the spot, but the disc is still expected around the whole pixel.
    book.tap(spot + Vec2{0.4f, -0.3f});

    Image expected(map.side(), map.side(), kWhite);
    for (int row = 0; row < map.side(); ++row) {
      for (int column = 0; column < map.side(); ++column) {
        // The rim itself stays white: with radius 20 a pixel 12 across and 15 down (19.2 away) is
        // painted, one 12 across and 16 down (exactly 20) is not.
        const bool inDisc = std::hypot(column - centre.column, row - centre.row) < radius;
        if (inDisc && map.at(column, row) == map.at(centre.column, centre.row)) {
          expected.at(column, row) = kRed;
        }
      }
    }
    EXPECT_TRUE(Book::painting() == expected) << radius;
  }
}

// The finger runs from the spot across its region and over a line in the frame in which it lifts,
// or is lost, with no drawing tick in between.
TEST_F(Painting, TheLastTouchesArePaintedWithinTheirRegionIfTheFingerLifts) {
  const CanvasPixel from = kCanvasPlace.get().pixelAt(spot);
  const int region = map.at(from.column, from.row);
  int edge = from.column;
  while (map.at(edge, from.row) == region) ++edge;
  // The count below starts 45 pixels from the spot, so a narrower region would leave too few
  // columns to judge by.
  ASSERT_GT(edge - from.column, 80);
  const Vec2 beyond = Book::over(edge + 50, from.row);

  for (const auto& [tool, lifts] :
       {std::pair{Tool::brush, true}, {Tool::crayon, true}, {Tool::brush, false}}) {
    SCOPED_TRACE(fmt::format("tool {}, lifted {}", static_cast<int>(tool), lifts));
    book.choose(tool);
    book.down(spot);
    book.wait(0.05);
    book.move(Book::over(edge - 10, from.row));
    // No wait follows the moves, so nothing but the lift itself can still paint the way to the
    // edge; a cancelled touch drops it.
    book.move(beyond);
    lifts ? book.up(beyond) : book.cancel();
    book.wait(0.1);

    const Image painting = Book::painting();
    int paintedOnTheWay = 0;
    for (int column = from.column + 45; column < edge; ++column) {
      paintedOnTheWay += painting.at(column, from.row) == kWhite ? 0 : 1;
    }
    // With the edge 85 pixels away, 40 columns are looked at, and a lifted finger must have
    // painted more than 20 of them. The paint may have gaps, hence no exact count.
    EXPECT_EQ(paintedOnTheWay > (edge - from.column - 45) / 2, lifts) << paintedOnTheWay;
    int paintedOutside = 0;
    for (int row = 0; row < map.side(); ++row) {
      for (int column = 0; column < map.side(); ++column) {
        if (map.at(column, row) != region && painting.at(column, row) != kWhite) ++paintedOutside;
      }
    }
    EXPECT_EQ(paintedOutside, 0);
    book.tap("btneraser*");
  }
}

TEST_F(Painting, ChoicesAreShownAndOutliveTheApp) {
  book.pickCrayon(1);
  // Picking the crayon that is already chosen makes no sound.
  EXPECT_THAT(book.takeEffects(), IsEmpty());
  book.pickCrayon(18);
  book.tap("btntool*");
  EXPECT_EQ(book.findAll("spray.png").size(), 2u);
  book.tap("btntool*");
  book.tap("btnsize*");
  EXPECT_THAT(book.takeEffects(),
              ElementsAre("selectcolor.mp3", "button.mp3", "button.mp3", "button.mp3"));

  book.restartBook();
  book.open(kDog);
  // The chosen tool's picture stands on the chosen crayon, so one comparison proves that both came
  // back.
  EXPECT_LT(distance(book.centreOf("brush.png"), book.centreOf("pc18.png")), 0.01f);
  book.tap(spot);
  EXPECT_EQ(paintAt(spot), (Color{191, 81, 168}));

  const Image screen = book.screenshot();
  const Vec2 preview = book.centreOf("btnsize*");
  // Screen points count upwards from the bottom, image rows downwards from the top.
  const int row = screen.height() - static_cast<int>(preview.y);
  EXPECT_EQ(screen.at(static_cast<int>(preview.x) + 7, row), (Color{191, 81, 168}));
  // The preview is a dot in the crayon's colour whose radius lies between 7 and 12.
  EXPECT_NE(screen.at(static_cast<int>(preview.x) + 12, row), (Color{191, 81, 168}));
}

TEST_F(Painting, NoStrokeStartsOnALineOrOutsideTheCanvas) {
  book.choose(Tool::brush);
  // A line, a point 20 rows off the canvas, and the first column past its right side, as columns
  // run from 0 to 767. Each drag goes on to the paintable spot, which must not start a late
  // stroke.
  for (const Vec2 start : {onALine(), Book::over(20, -20), Book::over(768, 150)}) {
    book.drag(std::array{start, spot, spot + Vec2{10, 10}});
  }
  book.down(spot, 1);
  book.wait(0.1);
  EXPECT_TRUE(isAll(Book::painting(), kWhite));
  EXPECT_FALSE(sparkles());
}

TEST_F(Painting, SparklesFollowTheFingerExceptOverALine) {
  book.down(spot);
  book.wait(0.05);
  EXPECT_TRUE(sparkles());
  book.move(onALine());
  // Sparkles already in the air take a while to fade, so their end is waited for.
  EXPECT_TRUE(book.waitUntil([] { return !sparkles(); }, 3));
  book.move(Book::inArea(kDog, 1));
  book.wait(0.05);
  EXPECT_TRUE(sparkles());
  book.cancel();
  EXPECT_TRUE(book.waitUntil([] { return !sparkles(); }, 3));
  EXPECT_FALSE(isAll(Book::painting(), kWhite));
}

// The merge comes with the third step after the tap. The tap made in between is dropped, not
// queued: neither the stroke layer nor the painting changes.
TEST_F(Painting, ACrayonStrokeIsMergedAMomentAfterItEndsAndBlocksTheNextTillThen) {
  book.tap(spot);
  const Image stroke = Book::crayonStroke();
  book.step();
  book.tap(Book::inArea(kDog, 1));
  book.step();
  EXPECT_TRUE(Book::crayonStroke() == stroke);
  EXPECT_TRUE(isAll(Book::painting(), kWhite));

  book.step();
  const Image once = Book::painting();
  EXPECT_FALSE(isAll(once, kWhite));
  EXPECT_TRUE(isAll(Book::crayonStroke(), kTransparent));

  book.tap(spot);
  book.wait(0.05);
  EXPECT_FALSE(Book::painting() == once);
}

TEST_F(Painting, TheEraserAlsoTakesAStrokeThatIsNotMergedYet) {
  book.tap(spot);
  book.tap("btneraser*");
  book.wait(0.1);
  // Had the waiting stroke survived the eraser, it would have been merged into the white canvas by
  // now.
  EXPECT_TRUE(isAll(Book::painting(), kWhite));
}

TEST_F(Painting, ChangingToolInMidStrokeKeepsTheCrayonsPaint) {
  book.down(spot);
  // The first finger is still down here, so the tool change has to finish the crayon's stroke
  // instead of throwing it away.
  book.tapWithSecondFinger("btntool*");
  book.up(spot);
  EXPECT_FALSE(isAll(Book::painting(), kWhite));
  EXPECT_TRUE(isAll(Book::crayonStroke(), kTransparent));
}

}  // namespace
}  // namespace tovalune::drawing
