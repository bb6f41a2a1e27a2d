/*
 * Plays actions and timers on a Director of its own and compares the outcome with node properties
 * or with a string of notes. A callback made by note appends its letter, so the string shows which
 * callbacks ran, how often and in what order. Tests use wait for a stretch of time and frame for a
 * single step, which separates the frame where something is due from the one before.
 */
#include "engine/scene/Action.hpp"
#include "engine/scene/Scheduler.hpp"
#include "engine/scene/Timer.hpp"
#include "tests/engine/Stage.hpp"

namespace tovalune::test {
namespace {

class Time : public testing::Test {
 protected:
  Time() { director.replaceScene(std::make_unique<Node>()); }

  void wait(double seconds) { play(director, seconds); }
  void frame() { director.step(1.0 / 60); }
  Node& addNode(const Placement& placement = {}) { return director.scene()->add(placement); }
  std::function<void()> note(char letter) {
    return [this, letter] { notes += letter; };
  }

  Director director{{100, 100}};
  std::string notes;
};

TEST_F(Time, ActionsWaitUntilTheirNodeIsEntered) {
  auto next = std::make_unique<Node>();
  Node& child = next->add({});
  // A move of no length would be over in its first frame, so the unchanged position shows that it
  // hasn't begun.
  child.run(moveBy(0, {5, 0}));
  wait(1);
  EXPECT_EQ(child.position(), Vec2{});

  director.replaceScene(std::move(next));
  frame();
  frame();
  EXPECT_EQ(child.position(), (Vec2{5, 0}));
}

TEST_F(Time, RelativeMovesAndRotationsAddUp) {
  Node& node = addNode();
  node.run(together(moveBy(1, {100, 0}), rotateBy(1, 90)));
  wait(0.5);
  // This starts halfway through the first pair and overlaps it. Each must add its own share: 100 -
  // 30 = 70 across, 10 up, and 90 - 30 = 60 degrees.
  node.run(together(curveBy(1, {{0, 80}, {-50, 80}, {-30, 10}}), rotateBy(0.25f, -30)));
  wait(1);
  EXPECT_LT(distance(node.position(), {70, 10}), 0.01f);
  EXPECT_NEAR(node.rotation(), 60, 0.01f);
}

TEST_F(Time, TweensStartFromWhatTheyFind) {
  Node& node = addNode({.position = {10, 0}, .scale = 2, .rotation = 350, .opacity = 100});
  node.run(together(rotateTo(1, 30), fadeOut(1), scaleBy(1, 0, 0.5f),
                    curveTo(1, {{10, 80}, {50, 80}, {50, 0}})));
  wait(0.5);
  // From 350 to 30 is 40 degrees forwards, and half of that gives 370, which is 10.
  EXPECT_NEAR(node.rotation(), 10, 0.01f);  // the short way
  EXPECT_EQ(node.opacity(), 50);
  EXPECT_LT(distance(node.scale(), {1, 1.5f}), 0.001f);
  // The curve's middle is (10 + 3 * 10 + 3 * 50 + 50) / 8 = 30 across and (3 * 80 + 3 * 80) / 8 =
  // 60 up.
  EXPECT_LT(distance(node.position(), {30, 60}), 0.01f);
}

TEST_F(Time, ATimelineOfStepsShorterThanAFrameDoesNotDrift) {
  // These are 300 delays of 0.01 seconds, exactly 3 in all. If each waited for the next frame to
  // begin, they would take 5.
  addNode().run(sequence(repeat(150, sequence(delay(0.01f), together(delay(0.01f), delay(0)))),
                         call(note('!'))));
  wait(3 - 1.0 / 60);
  EXPECT_EQ(notes, "");
  frame();
  EXPECT_EQ(notes, "!");
}

TEST_F(Time, AnEndlessActionOfNoLengthRunsOnceAFrame) {
  // Without a limit of one run a frame, repeating an action that takes no time would never return.
  addNode().run(forever(call(note('.'))));
  wait(3.0 / 60);
  EXPECT_EQ(notes, "...");
}

TEST_F(Time, ACallbackMayRemoveItsNodeOrRestartItsActions) {
  Node& doomed = addNode();
  const NodeRef watcher(doomed);
  doomed.add({}).run(sequence(delay(1), call(note('x'))));
  // The move is still in progress when the callback removes its node, so the action must not go on
  // to use that node.
  doomed.run(forever(together(call([&] { doomed.removeFromParent(); }), moveBy(1, {1, 1}))));

  Node& restarted = addNode();
  restarted.run(sequence(call([&] {
                           restarted.stopActions();
                           // The new action waits for a later frame, which is why the notes are
                           // still empty after the first one.
                           restarted.run(call(note('a')));
                         }),
                         call(note('y'))));
  frame();
  EXPECT_FALSE(watcher);
  EXPECT_EQ(notes, "");
  wait(2);
  EXPECT_EQ(notes, "a");
  EXPECT_EQ(scheduler().runningActions(), 0);
}

TEST_F(Time, TimersDueTogetherRunInTheOrderScheduledAndZeroIsTheNextFrame) {
  Timer a(note('a'));
  Timer later(note('z'));
  Timer b([&] {
    notes += 'b';
    later.after(0);
  });
  b.after(0.3f);
  // Both fall due in frame 18, since 0.29 lies between 17 / 60 and 18 / 60. The order of
  // scheduling decides, not the earlier time.
  a.after(0.29f);
  wait(0.3);
  EXPECT_EQ(notes, "ba");
  frame();
  EXPECT_EQ(notes, "baz");
  EXPECT_EQ(scheduler().pendingTimers(), 0);
}

TEST_F(Time, SchedulingAPendingTimerOnlyChangesItsInterval) {
  Timer kept(note('k'));
  Timer restarted(note('r'));
  kept.after(5);
  restarted.after(5);
  wait(0.5);
  // The half second already waited counts, so this is due after another half. The restarted timer
  // has to wait a full second.
  kept.after(1);
  restarted.restart(1);
  wait(0.5);
  EXPECT_EQ(notes, "k");
  wait(0.5);
  EXPECT_EQ(notes, "kr");
}

TEST_F(Time, ARepeatingTimerKeepsItsRemainderAndRunsAtMostOnceAFrame) {
  int slow = 0;
  int fast = 0;
  Timer tick([&] { ++slow; });
  Timer trail([&] { ++fast; });
  // Dropping the remainder would make this fire every second frame, 60 times instead of 100.
  tick.every(0.02f);
  trail.every(0.01f);
  wait(2);
  EXPECT_EQ(slow, 100);
  EXPECT_EQ(fast, 120);
}

TEST_F(Time, ATimerMayDestroyItselfAndCancelOthersThatAreDue) {
  Timer other(note('x'));
  std::unique_ptr<Timer> self;
  // The callback reads word after destroying its own timer, so the function and its captures must
  // live until it returns.
  self = std::make_unique<Timer>([&, word = std::string(40, 's')] {
    self.reset();
    other.cancel();
    notes += word.back();
  });
  self->everyFrame();
  other.after(0);
  wait(1);
  EXPECT_EQ(notes, "s");
}

TEST_F(Time, StandsStillWhilePausedAndALongFrameIsClamped) {
  Node& node = addNode();
  node.run(moveBy(1, {100, 0}));
  director.pause();
  wait(5);
  director.resume();
  director.step(5);
  EXPECT_FLOAT_EQ(node.position().x, 100 * Director::kLongestFrame);
}

}  // namespace
}  // namespace tovalune::test
