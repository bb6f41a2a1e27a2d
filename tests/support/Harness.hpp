#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppDelegate.hpp"
#include "app/SceneId.hpp"
#include "engine/Engine.hpp"
#include "engine/Random.hpp"
#include "engine/scene/Sprite.hpp"
#include "tests/support/Recorders.hpp"
#include "tests/support/TempFolder.hpp"

namespace tovalune::test {

/// A screen of exactly the type's design size.
ScreenReport screenOf(PlatformType type);

struct Launch {
  ScreenReport screen = screenOf(Platform1024x768);
  std::uint64_t seed = 1;
  std::string dataFolder;            ///< the writable folder; a temporary one if empty
  FileSystem* fileSystem = nullptr;  ///< a stand-in, which must outlive the harness
};

/// The real app, assets and renderer, without a display and on a virtual clock. It starts at the
/// splash, and there is one at a time. What can't be done as asked throws.
class Harness {
 public:
  explicit Harness(Launch launch = {});
  explicit Harness(PlatformType type, std::uint64_t seed = 1)
      : Harness(Launch{.screen = screenOf(type), .seed = seed}) {}

  /// Ends the app and starts it again on the same data folder, as a new process would.
  void restart();

  // Time. Nothing else moves the clock, unless it says so.

  double time() const { return journal_.time(); }
  void step();
  /// Has this done after each step from now on.
  void afterEachStep(std::function<void()> check) { afterEachStep_ = std::move(check); }
  /// As many frames as come nearest.
  void wait(double seconds);
  /// Steps until the condition holds; false if it still doesn't after `limit` seconds.
  [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, double limit = 30);
  /// Steps out of the splash, or through a change of scene that a tap has just begun.
  void waitForScene();

  void background() { engine_->enterBackground(); }
  void foreground() { engine_->enterForeground(); }

  // Touches, in design units.

  void down(Vec2 point, int id = 0);
  void move(Vec2 point, int id = 0);
  void up(Vec2 point, int id = 0);
  void cancel(int id = 0);
  void tap(Vec2 point);
  /// In the middle of the frontmost shown node of that name.
  void tap(std::string_view name) { tap(centreOf(name)); }
  /// Down on the first point, a move a frame through the rest, two frames' rest, and up.
  void drag(std::span<const Vec2> points);
  /// From the splash or a menu, taps its way into a scene and waits until that takes touches. The
  /// events before the last tap's change of scene are dropped.
  void enter(SceneId target);

  // The screen. During a transition, only the incoming scene counts.

  SceneId scene() const;
  /// Every named sprite and label that isn't hidden, back to front; it may lie off the screen.
  std::vector<const Sprite*> nodes() const;
  /// Those whose whole name matches a shell pattern, such as "h[0-9][0-9]" or "anim*b.png".
  std::vector<const Sprite*> findAll(std::string_view pattern) const;
  /// The frontmost of those.
  const Sprite& find(std::string_view pattern) const;
  bool shows(std::string_view pattern) const { return !findAll(pattern).empty(); }
  Vec2 centreOf(std::string_view pattern) const { return find(pattern).screenBox().centre(); }

  void drawFrame() { engine_->drawFrame(); }
  /// As the frame loop draws: only what has changed. False if nothing has.
  bool drawChanges() { return engine_->drawChanges(); }
  Image shownFrame() { return engine_->shownFrame(); }
  Image screenshot() { return engine_->screenshot(); }
  void saveScreenshot(const std::string& path);

  // What was heard, called and stored.

  /// The events since they were last taken, by this or by `take`.
  std::vector<Event> takeEvents();
  /// The names of those of one kind; the others stay.
  std::vector<std::string> take(Event::Kind kind);
  std::vector<std::string> takeEffects() { return take(Event::Kind::effect); }
  /// Every asset that couldn't be loaded, ever.
  const std::set<std::string>& missing() const { return missing_; }

  const RecordingAudio::State& sound() const { return audio_.state; }
  RecordingHost& host() { return host_; }
  const std::string& dataFolder() const { return launch_.dataFolder; }

 private:
  void start();

  std::optional<TempFolder> tempFolder_;
  Launch launch_;
  Journal journal_;
  std::set<std::string> missing_;
  RecordingAudio audio_;
  RecordingHost host_{journal_};
  SeededRandom random_{launch_.seed};
  std::optional<AppDelegate> app_;
  std::unique_ptr<Engine> engine_;
  std::function<void()> afterEachStep_;
};

}  // namespace tovalune::test
