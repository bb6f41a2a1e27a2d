/*
 * Checks the list of pictures around the drawing page: where things stand on each platform, how
 * pages turn and what opens a picture. A book is driven by touches, and the tests read back
 * positions, sounds, stored settings and calls to the host. Restarting the book shows what was
 * really stored, since the new one has to read it again.
 */
#include <gmock/gmock.h>

#include "tests/drawing/Book.hpp"
#include "tests/support/OnEachPlatform.hpp"

namespace tovalune::drawing {
namespace {

using test::Book;
using test::Event;
using testing::ElementsAre;
using testing::IsEmpty;

void expectAt(const Book& book, std::string_view name, Vec2 expected) {
  // Compares by distance, because positions that were slid into place may be off by a rounding
  // error.
  EXPECT_LT(distance(book.centreOf(name), expected), 0.01f) << name;
}

// The tables below fill these fields by position, so a field that is added or moved here must be
// added or moved in all four of them.
struct Places {
  Vec2 home, next, prev, check, eraser, size, tool, camera;
  Vec2 firstPicture, firstWord, banner, firstCrayon, lastCrayon;
};

// The banner lies far to the right while the first page shows: 7808 is 7 times 1024 plus 640, so
// seven screen widths have to pass before it comes into view.
constexpr ByEachPlatform<Places> kPlaces{
    .pad = {{64, 704},
            {964, 384},
            {60, 384},
            {928, 738},
            {993, 738},
            {928, 652},
            {993, 652},
            {64, 662},
            {244, 540},
            {244, 400},
            {7808, 230.4f},
            {32, 523},
            {996, 93}},
    .phone1136 = {{96, 588},
                  {1044, 320},
                  {92, 320},
                  {966, 604},
                  {1074, 604},
                  {966, 510},
                  {1074, 510},
                  {124, 552},
                  {300, 452},
                  {300, 320},
                  {8644.96f, 160},
                  {66, 412},
                  {1080, 52}},
    .phone1024 = {{68, 588},
                  {960, 320},
                  {64, 320},
                  {886, 604},
                  {974, 604},
                  {886, 510},
                  {974, 510},
                  {96, 552},
                  {244, 452},
                  {244, 320},
                  {7808, 160},
                  {46, 412},
                  {984, 52}},
    .phone960 = {{52, 588},
                 {912, 320},
                 {48, 320},
                 {840, 604},
                 {922, 604},
                 {840, 512},
                 {922, 512},
                 {80, 552},
                 {212, 452},
                 {212, 320},
                 {7320, 160},
                 {46, 412},
                 {920, 52}},
};

using BookLayout = testing::TestWithParam<PlatformType>;
INSTANTIATE_TEST_SUITE_P(, BookLayout, test::kEachPlatform, test::platformName);

// Opening and closing are both checked, because each moves one set of buttons in and the other
// out.
TEST_P(BookLayout, EverythingSlidesToItsPlaceAndBack) {
  Book book(GetParam());
  // get() isn't told the platform, so the book has to be built for it first.
  const Places& places = kPlaces.get();
  // The visible part of the scene, against which the hidden buttons are tested.
  const Rect screen = Rect::around(kCanvasPlace.get().centre(), kDesignArea.get().size());
  const auto expectOffScreen = [&](std::initializer_list<std::string_view> names) {
    for (const auto name : names)
      EXPECT_FALSE(book.find(name).screenBox().intersects(screen)) << name;
  };

  book.open(1);
  expectAt(book, "btncheck*", places.check);
  expectAt(book, "btneraser*", places.eraser);
  expectAt(book, "btnsize*", places.size);
  expectAt(book, "btntool*", places.tool);
  expectAt(book, "btncamera*", places.camera);
  expectAt(book, "*c00.png", places.firstCrayon);
  expectAt(book, "*c23.png", places.lastCrayon);
  expectAt(book, "hiral_01.png", screen.centre());
  // The line art fills the screen's height once the zoom has ended.
  EXPECT_NEAR(book.find("hiral_01.png").screenBox().height, screen.height, 0.01);
  expectOffScreen({"btnhome*", "btnnext*", "btnprev*"});
  EXPECT_FALSE(book.shows("lf_01.png"));

  book.pickCrayon(15);
  book.close();
  expectAt(book, "btnhome*", places.home);
  expectAt(book, "btnnext*", places.next);
  expectAt(book, "btnprev*", places.prev);
  expectAt(book, "lf_01.png", places.firstPicture);
  expectAt(book, "あめ", places.firstWord);
  expectAt(book, "adbanner.png", places.banner);
  // The tool's picture marks the crayon picked above and is expected to travel with it when the
  // crayons slide away.
  expectAt(book, "crayon.png", book.centreOf("*c15.png"));
  expectOffScreen({"btnsize*", "btntool*", "btncamera*", "*c01.png", "*c12.png"});
  EXPECT_THAT(book.missing(), IsEmpty());
}

TEST(PictureList, ButtonsAndSwipesTurnPagesAndThePageIsKept) {
  Book book;
  const Vec2 firstPlace = book.centreOf("lf_01.png");
  // There is no page before the first, so this tap makes its sound but turns nothing.
  book.tap("btnprev*");
  book.tap("btnnext*");
  book.wait(1);
  // A page holds six pictures: number 7 takes the place of number 1, and number 13 does so one
  // page later.
  expectAt(book, "lf_07.png", firstPlace);
  EXPECT_TRUE(book.shows("け-き"));
  EXPECT_THAT(book.takeEffects(), ElementsAre("prebutton.mp3", "nextbutton.mp3"));

  // Travels 300 to the left, which turns one page, without the sound that the buttons make.
  book.drag(std::array{Vec2{800, 500}, Vec2{700, 500}, Vec2{500, 500}});
  book.wait(1);
  expectAt(book, "lf_13.png", firstPlace);
  EXPECT_THAT(book.takeEffects(), IsEmpty());

  book.restartBook();
  expectAt(book, "lf_13.png", firstPlace);
  // Pages are stored counting from 0, so the third is 2. The default of -1 makes a missing value
  // fail.
  EXPECT_EQ(settings().integer("zqdrawpage", -1), 2);
}

TEST(PictureList, NeitherACancelledTouchNorASecondFingerOpensAPicture) {
  Book book;
  book.tapWithSecondFinger("lf_02.png");
  book.down(book.centreOf("lf_02.png"));
  book.cancel();
  EXPECT_FALSE(book.shows("hiral_*"));

  book.tap("lf_02.png");
  EXPECT_TRUE(book.shows("hiral_02.png"));
  // A single sound in the whole test proves that the second finger and the cancelled touch were
  // silent too.
  EXPECT_THAT(book.takeEffects(), ElementsAre("button.mp3"));
}

TEST(PictureList, StoredValuesOutOfRangeAreClampedAndTheBannerCallsTheHost) {
  Book book;
  for (const auto* key : {"zqdrawpage", "zqcrayoncolor", "zqdotparam"})
    settings().setInteger(key, 99);
  settings().setInteger("zqdrawtool", -4);
  // Written out before the restart, so that the new book finds the bad values in storage.
  settings().flush();
  book.restartBook();
  // 99 becomes 23, the last crayon, and the tool -4 becomes the brush.
  expectAt(book, "brush.png", book.centreOf("pc23.png"));

  book.takeEvents();
  // The page 99 was clamped to the last one, which is where the banner can be tapped.
  book.tap("adbanner.png");
  EXPECT_THAT(book.takeEffects(), ElementsAre("button.mp3", "button.mp3"));
  EXPECT_THAT(book.take(Event::Kind::host), ElementsAre("Native_showCritterpalette"));
}

TEST(PictureList, TheWayHomeMayPassTheReviewPromptUnderWhichNothingOpens) {
  Book book;
  EXPECT_EQ(book.sound().music, "bearsong.mp3");
  EXPECT_TRUE(book.sound().preloaded.contains("shutter.mp3"));
  // With the counter at 1 the next tap on the home button brings up the prompt instead of leaving.
  GameStatus::sharedInstance().reviewCounter = 1;
  const Vec2 picture = book.centreOf("lf_01.png");
  book.down(picture);
  book.tapWithSecondFinger("btnhome.png");
  // This finger went down before the prompt appeared and lifts under it; the tap after it begins
  // and ends under it. Neither may open the picture.
  book.up(picture);
  book.tap(picture);
  EXPECT_FALSE(book.shows("hiral_*"));

  book.tap("btnlater.png");
  // Once the prompt is dismissed, the second tap on the same button does leave.
  book.tap("btnhome.png");
  book.waitForScene();
  EXPECT_EQ(book.scene(), SceneMenu);
  // The sounds loaded for drawing are given back when the scene ends.
  EXPECT_FALSE(book.sound().preloaded.contains("shutter.mp3"));
}

}  // namespace
}  // namespace tovalune::drawing
