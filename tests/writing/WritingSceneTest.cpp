/*
 * Plays a child's visits to the writing and tracing scenes by touch and checks what is heard,
 * shown and painted. A test opens an item or the tracing scene, sends touches and lets time pass,
 * then asks the child for the sounds and the canvas for its pixels. Taking the effects also
 * forgets them, so a check covers what came since the last taking, and the order of checks counts.
 * The tests at the end give the game spoilt files through Tampered.
 */
#include <gmock/gmock.h>

#include "app/GameStatus.hpp"
#include "engine/scene/ParticleSystem.hpp"
#include "engine/scene/Scheduler.hpp"
#include "tests/writing/Pupil.hpp"
#include "writing/canvas/Crayons.hpp"
#include "writing/trace/DotPath.hpp"

namespace tovalune::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using writing::crayon;

constexpr Item kA{Script::hiragana, 1};
constexpr Item kKatakanaI{Script::katakana, 2};
constexpr Item kFour{Script::numbers, 4};
constexpr Vec2 kClearSpot{500, 40};  // no marker, button or picture is here

class Writing : public testing::Test {
 protected:
  static bool hasSparkles() {
    return std::ranges::any_of(director().scene()->children(), [](const auto& node) {
      return dynamic_cast<const ParticleSystem*>(node.get()) != nullptr;
    });
  }

  // Begins with the last stroke, and goes on until the try stamp comes.
  void writeWrongly(Item item) {
    // An earlier stamp may still be up, so the stroke ends when their number changes. The finger
    // stays down, and the caller must lift it. The item needs more than one stroke, or the last
    // one would be right.
    const std::size_t stamps = child.findAll("try.png").size();
    const auto stroke = Pupil::strokesOf(item).back();
    child.down(stroke.front());
    for (std::size_t i = 1; i < stroke.size() && child.findAll("try.png").size() == stamps; ++i) {
      child.move(stroke[i]);
      child.step();
    }
  }

  Pupil child;
};

TEST_F(Writing, AWrongOrderIsToldAtOnceAndTheItemCanBeTriedAgain) {
  // The canvas is wiped 2 seconds after the mistake for a letter and 1 second after it for a
  // number.
  for (const auto& [item, anotherTry] : {std::pair{kA, 2.0}, {kFour, 1.0}}) {
    child.restart();
    child.open(item);
    writeWrongly(item);
    EXPECT_THAT(child.takeEffects(), ElementsAre("wrong.mp3")) << "with the finger still down";
    child.up(kClearSpot);

    child.wait(anotherTry - 0.05);
    EXPECT_FALSE(Pupil::canvasIsBlank());
    child.wait(0.05);
    EXPECT_TRUE(Pupil::canvasIsBlank());
    child.write(item);
    EXPECT_THAT(child.takeEffects(), ElementsAre("correct.mp3"));
  }
}

// The last stroke comes into its last marker only in the frame of the lift, after the last drawing
// tick, and runs on past it.
TEST_F(Writing, TheTouchesAfterTheLastTickArePaintedAndJudgedAtTheLift) {
  child.open(kKatakanaI);
  builder::Strokes strokes = Pupil::strokesOf(kKatakanaI);
  std::vector<Vec2> stroke = strokes.back();
  strokes.pop_back();
  child.write(strokes);

  const std::vector<Rect> markers = Pupil::markersOf(kKatakanaI);
  const auto inAMarker = [&](Vec2 point) {
    return std::ranges::any_of(markers, [&](const Rect& box) { return box.contains(point); });
  };
  // Lengthens the stroke by its own last step until its end is outside the markers, so the pixel
  // checked below lies past the point that completes the item.
  const Vec2 onwards = stroke.back() - stroke[stroke.size() - 2];
  while (inAMarker(stroke.back())) stroke.push_back(stroke.back() + onwards);
  const auto late =
      std::ranges::find_if(stroke, [&](Vec2 point) { return markers.back().contains(point); });
  ASSERT_GT(late - stroke.begin(), 1);

  child.down(stroke.front());
  for (auto point = stroke.begin() + 1; point != late; ++point) {
    child.step();
    child.move(*point);
  }
  // These frames draw what was sent so far. From here to the lift no frame passes, so only the
  // lift itself can handle the rest.
  child.step();
  child.step();
  for (auto point = late; point != stroke.end(); ++point) child.move(*point);
  child.up(stroke.back());
  EXPECT_THAT(child.takeEffects(), ElementsAre("correct.mp3"));
  EXPECT_EQ(Pupil::paintAt(stroke.back()), crayon(3).color);
}

// Neither a stroke that a wrong order has stopped, nor one whose finger is lost, is finished.
TEST_F(Writing, AStrokeThatWasStoppedOrLostGainsNoPaintAtItsEnd) {
  const auto paintsOnEnding = [&](const std::function<void()>& end) {
    const Image before = Pupil::canvas().canvas().read();
    child.move(kClearSpot + Vec2{0, 100});
    child.move(kClearSpot);
    // No frame passes between the moves and the end, so a changed pixel isn't the work of a
    // drawing tick.
    end();
    return !(Pupil::canvas().canvas().read() == before);
  };
  child.open(kA);
  writeWrongly(kA);
  EXPECT_FALSE(paintsOnEnding([&] { child.up(kClearSpot); })) << "stopped";
  child.wait(2);
  child.down(kClearSpot + Vec2{200, 0});
  // Lets the start of the stroke be painted before the canvas is read, or its first spot would
  // count as a change.
  child.wait(0.1);
  EXPECT_FALSE(paintsOnEnding([&] { child.cancel(); })) << "lost";
  EXPECT_THAT(child.takeEffects(), ElementsAre("wrong.mp3"));
}

TEST_F(Writing, EachWrongTryHasItsOwnStampForTwoSeconds) {
  child.open(kFour);
  writeWrongly(kFour);
  const double first = child.time();
  child.up(kClearSpot);
  // A number can be tried again after 1 second, so at 1.2 the first stamp, which stays for 2, is
  // still up.
  child.wait(1.2);
  writeWrongly(kFour);
  const double second = child.time();
  child.up(kClearSpot);
  EXPECT_THAT(child.takeEffects(), ElementsAre("wrong.mp3", "wrong.mp3"));

  const std::vector<const Sprite*> stamps = child.findAll("try.png");
  ASSERT_EQ(stamps.size(), 2u);
  EXPECT_EQ(stamps.front()->opacity(), Node::kOpaque);
  EXPECT_LT(stamps.back()->opacity(), 50);
  const auto whenLeft = [&](std::size_t stampsLeft) {
    EXPECT_TRUE(child.waitUntil([&] { return child.findAll("try.png").size() == stampsLeft; }));
    return child.time();
  };
  EXPECT_NEAR(whenLeft(1) - first, 2, 0.05);
  EXPECT_NEAR(whenLeft(0) - second, 2, 0.05);
}

TEST_F(Writing, ResetDuringThePraiseKeepsTheItem) {
  child.open(kKatakanaI);
  child.write(kKatakanaI);
  child.wait(1);
  child.takeEvents();
  child.tap("btnreset.png");
  EXPECT_FALSE(child.shows("good.png"));
  // Without the reset the name would come 2.4 and 4.0 seconds after the last stroke and the next
  // item at 5.6. Hearing only the button for 8 seconds shows that all of these were called off.
  EXPECT_THAT(child.listen(8), ElementsAre("0.0 button.mp3"));
  EXPECT_EQ(child.guided(), kKatakanaI);
  EXPECT_TRUE(Pupil::canvasIsBlank());
}

TEST_F(Writing, WhatStandsBesideTheGuideSpeaksAndTakesNoPaint) {
  child.open(kA);
  child.tap("p01.png");
  child.step();
  child.tap("btnsound.png");
  EXPECT_THAT(child.takeEffects(), ElementsAre("hw01.mp3", "h01.mp3"));
  EXPECT_TRUE(Pupil::canvasIsBlank());

  child.restart();
  child.open(kKatakanaI);
  // The drag crosses the open canvas, but it began on a picture beside the guide, so it must not
  // turn into a stroke on the way.
  child.drag(std::array{child.centreOf("k05"), Vec2{500, 384}, child.centreOf("e")});
  child.step();
  EXPECT_THAT(child.takeEffects(), ElementsAre("h04.mp3"));
  EXPECT_TRUE(Pupil::canvasIsBlank());
}

TEST_F(Writing, APickedCrayonPaintsIsStoredAndItsPanelClosesASecondLater) {
  child.open(kKatakanaI);
  child.tap(kClearSpot);
  EXPECT_EQ(Pupil::paintAt(kClearSpot), crayon(3).color);

  child.tap("btncrayon.png");
  child.wait(0.5);
  EXPECT_EQ(child.centreOf("case.png"), (Vec2{850, 520}));
  EXPECT_EQ(child.centreOf("cyellow.png").x, 824);
  child.tap(kClearSpot + Vec2{-200, 0});
  EXPECT_EQ(Pupil::paintAt(kClearSpot + Vec2{-200, 0}), kTransparent) << "while the panel is out";
  child.takeEvents();
  child.tap("cyellow.png");
  child.tap("cblue.png");
  // Yellow is in use already, so the two taps make one sound, and the panel closes once, a second
  // later.
  EXPECT_THAT(child.listen(1.5), ElementsAre("0.0 selectcolor.mp3", "1.0 button.mp3"));
  child.tap(kClearSpot);
  EXPECT_EQ(Pupil::paintAt(kClearSpot), crayon(5).color);

  // The choice outlives a restart and holds for another script too.
  child.restart();
  child.open({Script::numbers, 0});
  child.tap(kClearSpot);
  EXPECT_EQ(Pupil::paintAt(kClearSpot), crayon(5).color);
}

TEST_F(Writing, AStoredColourThatIsNoCrayonCountsAsYellow) {
  GameStatus::sharedInstance().colorSetting.set(8);
  child.open(kKatakanaI);
  child.tap(kClearSpot);
  EXPECT_EQ(Pupil::paintAt(kClearSpot), crayon(3).color);
  child.tap("btncrayon.png");
  EXPECT_LT(child.centreOf("cyellow.png").x, child.centreOf("cred.png").x);
}

TEST_F(Writing, APickJustBeforeTheNextItemBringsNoPanelBack) {
  for (const Item item : {kA, kFour}) {
    child.restart();
    child.open(item);
    child.write(item);
    child.tap("btncrayon.png");
    // The pick at 5.4 would close the panel at 6.4, but by then the next item has come, at 6.0 for
    // kA and 5.8 for kFour.
    child.wait(5.4);
    child.tap(item == kA ? "cred.png" : "cblue.png");
    EXPECT_THAT(child.takeEffects(), Contains("selectcolor.mp3"));
    child.wait(3);
    EXPECT_FALSE(child.shows("case.png"));
  }
}

TEST_F(Writing, ARefusedPressLeavesTheCaseToggleAsItWas) {
  child.enterChooser(Script::hiragana);
  child.tap("h01");
  child.tap("h02");
  child.tap("btnhira.png");
  EXPECT_TRUE(child.shows("btnhira.png"));
  child.wait(0.8);
  EXPECT_TRUE(child.shows("p01.png"));
  child.tap("btnback.png");
  // One press must be enough to reach the katakana. Had the refused press been counted, this one
  // would lead back to the hiragana.
  child.tap("btnhira.png");
  EXPECT_TRUE(child.shows("btnkata.png") && child.shows("k01") && !child.shows("h01"));
}

// Through the introduction, the writing, the praise and into the next item, with the frame in which
// one letter has gone and the next has not yet come.
TEST_F(Writing, TheBackButtonLeavesNothingBehindAtAnyMoment) {
  for (const Item item : {kA, kKatakanaI, kFour}) {
    child.restart();
    child.enterChooser(item.script);
    // Counted in the chooser before an item is picked; each way back must return to this number.
    const int nodes = Node::liveCount();
    const auto expectCleanWayBack = [&](double after) {
      SCOPED_TRACE(fmt::format("item {} after {}", item.number, after));
      child.wait(after);
      child.takeEvents();
      child.tap("btnback.png");
      EXPECT_THAT(child.listen(8), ElementsAre("0.0 button.mp3"));
      EXPECT_TRUE(child.shows("btnhome.png"));
      EXPECT_EQ(Node::liveCount(), nodes);
      EXPECT_EQ(scheduler().pendingTimers(), 0);
    };

    for (const double after : {0.0, 1.2, 1.8, 2.2, 4.5, 5.0}) {
      child.pick(item);
      for (const Sprite* target : child.findAll(item == kA ? "p01.png" : "anim*b.png")) {
        child.tap(target->screenBox().centre());
      }
      expectCleanWayBack(after);
    }
    // The next item comes at 5.6 for katakana, 5.8 for kFour and 6.0 for hiragana, so the later
    // moments lie on, just before and just after the change.
    for (const double after : {0.0, 3.0, 5.6, 5.8, 6.0, 6.1}) {
      child.pick(item);
      child.getToGuide();
      child.write(item);
      expectCleanWayBack(after);
    }
  }
}

TEST_F(Writing, AFingerMayStayDownWhileTheItemGoes) {
  child.open(kA);
  child.write(kA);
  child.down(kClearSpot);
  // The frames must last past the change to the next item at 6 seconds, which p02.png confirms.
  for (int frame = 0; frame < 400; ++frame) {
    child.move({500, 40.0f + frame});
    child.step();
  }
  child.up(kClearSpot);
  EXPECT_TRUE(child.shows("p02.png"));
  EXPECT_TRUE(Pupil::canvasIsBlank());
  EXPECT_THAT(child.takeEffects(), testing::Not(Contains("wrong.mp3")));
}

TEST_F(Writing, AStrokeAboveTheScreenIsCutOffAndNotMirrored) {
  child.open({Script::numbers, 0});
  child.drag(std::array{Vec2{300, 900}, Vec2{500, 900}, Vec2{700, 900}});
  EXPECT_TRUE(Pupil::canvasIsBlank());
  child.tap({500, 800});
  EXPECT_NE(Pupil::paintAt({500, 760}), kTransparent);
  EXPECT_EQ(Pupil::paintAt({500, 740}), kTransparent);
}

TEST_F(Writing, AStrokeBeginsCentredOnTheWholeUnitUnderTheFinger) {
  child.open({Script::numbers, 0});
  const auto paintOfATap = [&](Vec2 point) {
    child.tap(point);
    Image paint = Pupil::canvas().canvas().read();
    child.tap("btnreset.png");
    return paint;
  };
  // The fraction is dropped towards zero: 500.7 becomes 500, and -10.6 becomes -10, not -11.
  for (const auto& [point, whole] :
       {std::pair{Vec2{500.7f, 40.7f}, Vec2{500, 40}}, {Vec2{-10.6f, 300}, Vec2{-10, 300}}}) {
    EXPECT_TRUE(paintOfATap(point) == paintOfATap(whole)) << point.x << ", " << point.y;
  }
}

TEST_F(Writing, EachAnimalCountsOnceAndTheCaptionRepeatsTheCount) {
  child.enterChooser(Script::numbers);
  child.pick(kFour);
  child.takeEvents();
  const Vec2 animal = child.centreOf("anim*b.png");
  // The first round hears the animal and then nothing from its f picture. In the second the animal
  // is silent, having been counted, and ichi says 01 again.
  for (const std::string_view again : {"anim*f.png", "ichi"}) {
    child.tap(animal);
    child.step();
    child.tap(again);
    child.step();
  }
  EXPECT_THAT(child.takeEffects(), ElementsAre("01.mp3", "01.mp3"));
  EXPECT_EQ(child.findAll("count*").size(), 1u);
}

TEST_F(Writing, EachVisitBringsTheNextOfFourBackgrounds) {
  GameStatus::sharedInstance().isReview.set(true);
  for (int visit = 0; visit < 5; ++visit) {
    child.enter(visit % 2 == 0 ? SceneWriteGana : SceneWrite123);
    // Both scenes share one count: visits 0 to 3 show 1 to 4, and visit 4 shows 1 again.
    EXPECT_TRUE(child.shows(fmt::format("writingback2048{}.png", visit % 4 + 1)));
    child.tap("btnhome.png");
  }
}

using Tracing = Writing;

TEST_F(Tracing, OnlyTheGlowingDotCountsAndEachStrokeTakesTheNextColour) {
  child.enter(SceneTrace);
  const std::vector<const Sprite*> dots = child.findAll("t0?b.png");
  // Dot 2 is tapped three times but sounds only when dots 0 and 1 are done.
  for (const int dot : {2, 0, 2, 1, 2}) child.tap(dots[dot]->position());
  EXPECT_THAT(child.takeEffects(), ElementsAre("doremi01.mp3", "doremi02.mp3", "doremi03.mp3"));
  // Taps on a dot that doesn't glow are strokes too, so the five above used colours 1 to 5. After
  // 7 comes 1 again.
  for (const int color : {6, 7, 1}) {
    child.tap(kClearSpot);
    EXPECT_EQ(Pupil::paintAt(kClearSpot), crayon(color).color);
  }
}

// Each time the finger comes to the dot only in the frame of the lift, after the last drawing tick.
TEST_F(Tracing, ADotReachedByTheTouchesAfterTheLastTickCounts) {
  child.enter(SceneTrace);
  const auto reachAtTheLift = [&](Vec2 dot) {
    const Vec2 start = dot + Vec2{0, 100};
    child.down(start);
    child.step();
    child.move(start + Vec2{0, -20});
    // Drawing ticks pass while the finger is still 80 above the dot. The moves to the dot and 30
    // beyond it then come with no frame between.
    child.wait(0.05);
    child.move(dot);
    child.up(dot + Vec2{0, -30});
  };
  reachAtTheLift(child.targetDot().value());
  EXPECT_THAT(child.takeEffects(), ElementsAre("doremi01.mp3"));
  EXPECT_TRUE(child.waitUntil([] { return !hasSparkles(); }, 3)) << "the trail ends at the lift";

  const writing::DotPath shape =
      writing::readDotPath(assets().propertyList(writing::kDotPathFile.get()).value(), 1).value();
  const std::size_t dots = shape.size() * shape.front().size();
  // The first dot is done and the last is kept for the lift: with 6 dots this taps 4.
  for (std::size_t dot = 1; dot + 1 < dots; ++dot) child.tap(child.targetDot().value());
  child.takeEvents();
  reachAtTheLift(child.targetDot().value());
  EXPECT_THAT(child.takeEffects(), ElementsAre(fmt::format("doremi{:02}.mp3", dots)));
  EXPECT_TRUE(child.waitUntil([&] { return child.shows("trace02b.png"); }, 10));
}

TEST_F(Tracing, AnotherIconStopsTheReplayAndStartsItsShapeFromTheLowestNote) {
  child.enter(SceneTrace);
  child.tap("ti01.png");
  EXPECT_THAT(child.takeEffects(), IsEmpty());
  while (const std::optional<Vec2> dot = child.targetDot()) child.tap(*dot);
  // Stops inside the replay, whose first note comes at 0.25 and whose btnok.mp3 comes more than
  // 1.1 seconds after the last dot.
  child.wait(0.5);
  child.takeEvents();
  child.tap("ti05.png");
  EXPECT_THAT(child.listen(10), ElementsAre("0.0 btnchoose.mp3"));
  EXPECT_TRUE(child.shows("trace05b.png") && Pupil::canvasIsBlank());
  child.tap(child.targetDot().value());
  EXPECT_THAT(child.takeEffects(), ElementsAre("doremi01.mp3"));
}

TEST_F(Tracing, ABalloonFliesOffAndCanBePoppedAgainOnlyOnceItIsBack) {
  child.enter(SceneTrace);
  const Sprite& balloon = child.find("b2.png");
  const Vec2 home = balloon.position();
  const Vec2 top = home + Vec2{0, 55};
  const double start = child.time();
  // The taps come at 0, 1.15 and 1.2 seconds. The second finds the balloon still away, the third
  // finds it back, and the last wait brings it home again, at 2.4.
  for (const double pause : {1.15, 0.05, 1.2}) {
    child.tap(top);
    child.wait(pause);
  }
  EXPECT_THAT(child.heardSince(start), ElementsAre("0.0 effect05.mp3", "1.2 effect05.mp3"));
  EXPECT_EQ(balloon.position(), home);
}

// Hands out other bytes for the files that end in one of the names.
class Tampered final : public FileSystem {
 public:
  std::vector<std::string> names;
  std::optional<Bytes> instead;

  std::optional<Bytes> read(const std::string& path) override {
    const auto isIt = [&](const std::string& name) { return path.ends_with(name); };
    return std::ranges::any_of(names, isIt) ? instead : FileSystem::read(path);
  }
};

TEST(BadAssets, WithoutMarkersOrDotsNothingIsCompletedButTheButtonsWork) {
  const ByteView empty = asBytes("<plist><dict/></plist>");
  // First a file that can't be read, then one that parses but holds no entries.
  for (const auto& instead :
       {std::optional<Bytes>(), std::optional(Bytes(empty.begin(), empty.end()))}) {
    // Declared before child, and so destroyed after it, because child is given a pointer to it.
    Tampered files;
    // The slash keeps a longer file name with the same ending from matching.
    files.names = {"/ganapad.plist", "/trace2048.plist"};
    files.instead = instead;
    Pupil child(Launch{.fileSystem = &files});
    child.open(kKatakanaI);
    child.write(kKatakanaI);
    // Longer than the 5.6 seconds to the next item: without markers the strokes are neither right
    // nor wrong.
    EXPECT_THAT(child.listen(7), IsEmpty());
    child.tap("btnback.png");
    child.tap("btnhome.png");

    child.enter(SceneTrace);
    child.drag(std::array{Vec2{200, 464}, Vec2{500, 464}, Vec2{800, 464}});
    EXPECT_THAT(child.listen(7), IsEmpty());
    child.tap("ti02.png");
    child.tap("btnhome.png");
    child.enter(SceneMenu);
    EXPECT_THAT(child.missing(), ElementsAre("ganapad.plist", "trace2048.plist"));
  }
}

TEST(BadAssets, ABrushOfTheWrongSizePaintsNothingButStrokesAreStillJudged) {
  Tampered files;
  files.names = {"/dotgray70.png"};
  // A good PNG, so it is refused for its size and not for its format.
  files.instead = Image(100, 100, kBlack).encodePng();
  Pupil child(Launch{.fileSystem = &files});
  child.open(kKatakanaI);
  child.write(kKatakanaI);
  // The verdict comes from the finger's positions and not from the paint.
  EXPECT_THAT(child.takeEffects(), ElementsAre("correct.mp3"));
  EXPECT_TRUE(Pupil::canvasIsBlank());
  EXPECT_THAT(child.missing(), ElementsAre("dotgray70.png"));
}

}  // namespace
}  // namespace tovalune::test
