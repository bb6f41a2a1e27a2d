/*
 * Plays the app through random touches, one weighted action at a time. Each turn of play acts,
 * pauses and counts what is on the screen, until time is up or the scene has changed. Actions take
 * their points from helpers that aim inside a shown sprite or at a random spot, and mostly turn
 * down the button that leads out. All chance here comes from random_, so an added, dropped or
 * reordered draw changes the rest of a seed's play. goHome draws nothing from it.
 */
#include "tests/soak/RandomChild.hpp"

#include <array>

namespace tovalune::test {
namespace {

// In the order in which they are to be tried.
constexpr std::array<std::string_view, 4> kWaysOut{"btnlater.png", "btncheck*", "btnback.png",
                                                   "btnhome.png"};

Rect screen() { return {0, 0, kDesignArea.get().size().width, kDesignArea.get().size().height}; }

bool isOnScreen(const Sprite* sprite) { return screen().contains(sprite->screenBox().centre()); }

}  // namespace

void RandomChild::play(double seconds) {
  const SceneId scene = app_.scene();
  // Both limits are looked at only between turns, so the last action and its pause can run past
  // the end.
  for (const double end = app_.time() + seconds; app_.time() < end && app_.scene() == scene;) {
    doSomething();
    pause(oneIn(12) ? 7 : 0.4);
    takeNote();
  }
}

bool RandomChild::goHome() {
  for (int tries = 0; tries < 12; ++tries) {
    app_.waitForScene();
    if (app_.scene() == SceneMenu) return true;
    for (const std::string_view button : kWaysOut) {
      // A button can be shown and yet lie off the screen; it is then passed over for the next in
      // the list.
      if (!app_.shows(button) || !isOnScreen(&app_.find(button))) continue;
      app_.tap(button);
      // One press a try, since it may start a change of scene, which the next try waits out before
      // it looks again.
      break;
    }
    app_.wait(0.5);
  }
  return false;
}

void RandomChild::doSomething() {
  using Whim = void (RandomChild::*)();
  static constexpr std::array<std::pair<Whim, int>, 8> kWhims{{
      {&RandomChild::tapSomething, 35},
      {&RandomChild::tryProperly, 25},
      {&RandomChild::scribble, 12},
      {&RandomChild::tapAnywhere, 8},
      {&RandomChild::useTwoFingers, 8},
      {&RandomChild::mash, 6},
      {&RandomChild::hold, 3},
      {&RandomChild::wanderOff, 3},
  }};
  // The shares add up to 100, so some whim always takes percent below zero: 62 becomes 27, then 2,
  // then -10, which picks scribble. If one share grows, another must shrink.
  int percent = random_.below(100);
  for (const auto& [whim, share] : kWhims) {
    if ((percent -= share) < 0) return (this->*whim)();
  }
}

void RandomChild::tapSomething() {
  const Vec2 point = onSomething();
  app_.down(point);
  pause(0.1);
  oneIn(15) ? app_.cancel() : app_.up(point);
}

void RandomChild::tapAnywhere() { app_.tap(anywhere()); }

void RandomChild::scribble() {
  Vec2 finger = anywhere();
  app_.down(finger);
  for (int legs = 1 + random_.below(4); legs > 0; --legs) {
    const int frames = 1 + random_.below(12);
    const Vec2 stride = (anywhere() - finger) / frames;
    for (int frame = 0; frame < frames; ++frame) {
      app_.move(finger += stride);
      app_.step();
    }
  }
  oneIn(8) ? app_.cancel() : app_.up(finger);
}

void RandomChild::hold() {
  const Vec2 point = onSomething();
  app_.down(point);
  pause(7);
  app_.up(point);
}

// Buttons above all, and faster than anything can animate.
void RandomChild::mash() {
  for (int taps = 2 + random_.below(8); taps > 0; --taps) {
    app_.tap(oneIn(2) ? onOneOf("btn*") : onSomething());
    pause(0.05);
  }
}

// The first finger is in the middle of something while the second presses what it likes.
void RandomChild::useTwoFingers() {
  app_.down(onSomething());
  for (int taps = 1 + random_.below(3); taps > 0; --taps) {
    const Vec2 point = oneIn(2) ? onOneOf("btn*") : onSomething();
    app_.down(point, 1);
    app_.move(anywhere());
    pause(0.2);
    app_.up(point, 1);
    pause(0.5);
  }
  app_.up(onSomething());
}

void RandomChild::wanderOff() {
  // Such a finger is still down when the app goes into the background, and the tap below comes
  // before it is back.
  if (oneIn(2)) app_.down(onSomething());
  app_.background();
  pause(1);
  tapAnywhere();
  app_.foreground();
}

void RandomChild::tryProperly() {
  if (const std::optional<Item> item = app_.guided()) {
    if (app_.shows("good.png") || !app_.shows("btnreset.png")) return app_.wait(6);
    app_.tap("btnreset.png");
    app_.write(*item);
    if (oneIn(2)) app_.wait(6.5);
  } else if (app_.targetDot()) {
    // The dot is looked up afresh for each tap, as a tap may move it or take it away.
    for (int dots = 0; dots < 8 && app_.targetDot(); ++dots) app_.tap(*app_.targetDot());
    if (!app_.targetDot() && oneIn(2)) app_.wait(7.5);
  } else if (app_.shows("cardb*")) {
    playMemory();
  } else if (app_.shows("hiral_*") && oneIn(4)) {
    app_.down(app_.centreOf("btncamera*"));
    app_.wait(3);
    app_.up(anywhere());
  } else {
    for (const std::string_view target : {"oni*", "anim*b.png", "p[0-9][0-9].png", "numbercard*"}) {
      for (int taps = 0; taps < 4 && app_.shows(target); ++taps) app_.tap(onOneOf(target));
    }
  }
}

void RandomChild::playMemory() {
  for (int cards = 0; cards < 10 && app_.shows("cardb*"); ++cards) {
    app_.tap(onOneOf("cardb*"));
    app_.wait(0.8);
  }
}

void RandomChild::pause(double longest) { app_.wait(between(0, static_cast<float>(longest))); }

void RandomChild::takeNote() {
  const auto note = [this](std::string_view name) {
    ++reached_[fmt::format("{}/{}", static_cast<int>(app_.scene()), name)];
  };
  for (const Event& event : app_.takeEvents()) note(event.name);
  // Events are taken out of the journal and count once, but a sprite counts again on each turn
  // that finds it shown.
  for (const Sprite* sprite : app_.nodes()) note(sprite->name());
  if (app_.shows("anim*b.png") && !app_.shows("counttoja.png")) note("animals to count");
  // Some faults show only when what is there is drawn.
  if (oneIn(40)) app_.drawFrame();
}

float RandomChild::between(float low, float high) {
  // Maps a spread from -1 to 1 onto the range: 0.5 becomes 0.75, so between(0, 8) gives 6.
  return std::lerp(low, high, (random_.spread() + 1) / 2);
}

// Now and then in the bars, outside the design area.
Vec2 RandomChild::anywhere() {
  const float margin = oneIn(6) ? 200 : 0;
  const Vec2 point =
      within({-margin, -margin, screen().width + 2 * margin, screen().height + 2 * margin});
  return shiesFrom(point) ? anywhere() : point;
}

Vec2 RandomChild::onOneOf(std::string_view pattern) {
  std::vector<const Sprite*> sprites = app_.findAll(pattern);
  std::erase_if(sprites, std::not_fn(isOnScreen));
  // No match on the screen still yields a point, so callers needn't check.
  if (sprites.empty()) return anywhere();
  const Vec2 point = within(sprites[random_.below(std::ssize(sprites))]->screenBox());
  return shiesFrom(point) ? anywhere() : point;
}

// She is slow to leave a scene, or she would never get far into one.
bool RandomChild::shiesFrom(Vec2 point) {
  const bool inQuiz = app_.scene() == SceneGameOne || app_.scene() == SceneGameTwo;
  const std::string_view wayOut = inQuiz ? "btnback.png" : "btnhome.png";
  // oneIn comes last, so a number is drawn only for a point on the button. One such point in 40 is
  // let through.
  return app_.shows(wayOut) && app_.find(wayOut).contains(point) && !oneIn(40);
}

Vec2 RandomChild::within(const Rect& box) {
  // Braces evaluate from left to right, so x is drawn before y. As arguments in parentheses the
  // two could swap, and a seed would play differently under another compiler.
  return {between(box.left(), box.right()), between(box.bottom(), box.top())};
}

}  // namespace tovalune::test
