/*
 * Ties one window to one set of services and drives both from a single loop. `start` opens the
 * window; the constructor then builds the services, publishes them through `running` and launches
 * the app, after which the free functions such as `director()` are the way to reach them. Each
 * turn of `run` hands input to the director, steps it by the time gone by and has the presenter
 * redraw what changed. While the director is paused, the loop only takes input.
 */
#include "engine/Engine.hpp"

#include <GLES2/gl2.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Random.hpp"
#include "engine/audio/MixerAudio.hpp"
#include "engine/io/Assets.hpp"
#include "engine/io/Settings.hpp"
#include "engine/platform/Input.hpp"
#include "engine/render/Fonts.hpp"
#include "engine/render/ParticleRecipe.hpp"
#include "engine/render/Pictures.hpp"
#include "engine/render/Presenter.hpp"
#include "engine/render/Viewport.hpp"
#include "engine/scene/Director.hpp"

namespace tovalune {

// In the order of their dependence: the scenes, which use all the rest, are the first to go.
struct Engine::Services {
  // Must stay first: the members below read it as they are initialised, which happens in the order
  // of declaration.
  EngineConfig config;
  FileSystem realFiles;
  FileSystem& files = config.fileSystem != nullptr ? *config.fileSystem : realFiles;
  SystemRandom realRandom;
  Random& random = config.random != nullptr ? *config.random : realRandom;
  Assets assets{files, config.assetFolder, config.onUnusableAsset};
  Settings settings{files, fmt::format("{}/{}", config.writableFolder, Settings::kFileName)};
  std::unique_ptr<Audio> realAudio =
      config.audio != nullptr ? nullptr : std::make_unique<MixerAudio>(assets);
  Audio& audio = config.audio != nullptr ? *config.audio : *realAudio;
  Renderer renderer;
  Presenter presenter;
  Pictures pictures{assets};
  Fonts fonts{assets, config.standInFont};
  ParticleRecipes particleRecipes{assets};
  Director director{PixelRect{0, 0, config.windowWidth, config.windowHeight}.size()};

  explicit Services(EngineConfig given) : config(std::move(given)) {}
};

namespace {

// The accessors below follow this pointer unchecked, so they need a living engine. It is still
// null while the services are being constructed, so their constructors can't use the accessors
// either.
Engine::Services* running = nullptr;

Surface screen(PixelRect window) { return Viewport(director().designSize(), window).surface(); }

void drawScene(const Surface& screen) { director().draw(renderer(), screen); }

// A window's pixels, as GL reads them, come bottom row first.
void flipRows(Image& shot) {
  // With 5 rows, 0 trades places with 4 and 1 with 3, and row 2 stays. An empty image starts with
  // `bottom` at -1 and swaps nothing.
  for (int top = 0, bottom = shot.height() - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(&shot.at(0, top), &shot.at(0, top) + shot.width(), &shot.at(0, bottom));
  }
}

}  // namespace

FileSystem& fileSystem() { return running->files; }
Random& randomSource() { return running->random; }
Assets& assets() { return running->assets; }
Settings& settings() { return running->settings; }
Audio& audio() { return running->audio; }
Renderer& renderer() { return running->renderer; }
Pictures& pictures() { return running->pictures; }
Fonts& fonts() { return running->fonts; }
ParticleRecipes& particleRecipes() { return running->particleRecipes; }
Director& director() { return running->director; }

std::string writablePath(std::string_view name) {
  return fmt::format("{}/{}", running->config.writableFolder, name);
}

std::unique_ptr<Engine> Engine::start(Application& app, const EngineConfig& config) {
  auto window = Window::open(app.windowStyle(), config.windowWidth, config.windowHeight);
  if (!window) return nullptr;
  return std::make_unique<Engine>(app, config, std::move(window));
}

Engine::Engine(Application& app, const EngineConfig& config, std::unique_ptr<Window> window)
    : app_(app), window_(std::move(window)), services_(std::make_unique<Services>(config)) {
  // Set before `launch`, so that the app can already use the accessors while it launches.
  running = services_.get();
  app_.launch();
}

Engine::~Engine() {
  // `running` is cleared only afterwards, because scenes may still call the accessors from their
  // destructors. The window is a member and so outlives the services.
  services_.reset();
  running = nullptr;
}

void Engine::run() {
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;
  // Where presenting waits for the display, a frame never comes this early. Elsewhere we wait.
  const Seconds shortestFrame(0.95 * window_->refreshPeriod());

  Input input(*window_);
  for (auto previous = Clock::now(); takeInput(input);) {
    if (director().isPaused()) {
      input.wait();
      // Otherwise the whole pause would count as one huge step once the director runs again.
      previous = Clock::now();
      continue;
    }
    const auto now = Clock::now();
    // `exchange` gives the earlier time and stores the present one, so the steps join without
    // gaps, however long drawing and sleeping took.
    director().step(Seconds(now - std::exchange(previous, now)).count());
    if (drawChanges()) window_->present(services_->presenter.copied());
    // At 60 Hz this is 0.95 * 16.7 = 15.8 ms after `now`. It also paces the turns in which nothing
    // was presented. If that moment has passed, the call returns at once.
    std::this_thread::sleep_until(now + shortestFrame);
  }
}

// Empties the queue before the next step. `quit` ends it at once and leaves later events unread.
bool Engine::takeInput(Input& input) {
  while (const std::optional<InputEvent> event = input.poll()) {
    // Worked out anew for each event, since handling the one before may have changed the design
    // size.
    const Viewport viewport(director().designSize(), window_->pixels());
    const Touch touch{event->touchId, viewport.toDesign(event->pixel)};
    switch (event->kind) {
      case InputEvent::Kind::down: director().touchDown(touch); break;
      case InputEvent::Kind::move: director().touchMove(touch); break;
      case InputEvent::Kind::up: director().touchUp(touch); break;
      case InputEvent::Kind::focusLost: director().cancelTouches(); break;
      case InputEvent::Kind::background: enterBackground(); break;
      case InputEvent::Kind::foreground: enterForeground(); break;
      case InputEvent::Kind::exposed: services_->presenter.drawAllAgain(); break;
      case InputEvent::Kind::quit: return false;
    }
  }
  return true;
}

// A repeated notice finds the director paused and does nothing, so the app hears of each change
// once.
void Engine::enterBackground() {
  if (director().isPaused()) return;
  director().pause();
  app_.didEnterBackground();
}

void Engine::enterForeground() {
  if (!director().isPaused()) return;
  director().resume();
  // The window may have lost its pixels meanwhile, so the next frame can't build on them.
  services_->presenter.drawAllAgain();
  app_.willEnterForeground();
}

void Engine::draw() { drawScene(screen(window_->pixels())); }

bool Engine::drawChanges() {
  const PixelRect window = window_->pixels();
  return services_->presenter.update(renderer(), window, screen(window), drawScene,
                                     window_->keepsItsPixels());
}

Image Engine::shownFrame() {
  Image shot = services_->presenter.read(renderer());
  flipRows(shot);
  return shot;
}

// Draws without the presenter, whose idea of what the window holds is then out of date; hence the
// full redraw it is asked for at the end.
void Engine::drawFrame() {
  draw();
  glFinish();
  // Over what the window kept.
  services_->presenter.drawAllAgain();
}

Image Engine::screenshot() {
  const PixelRect window = window_->pixels();
  Image shot = services_->presenter.wholeFrame(renderer(), window, screen(window), drawScene);
  flipRows(shot);
  return shot;
}

}  // namespace tovalune
