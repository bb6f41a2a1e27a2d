/*
 * Runs the real app and engine inside a test, on a clock that moves only when step counts a frame.
 * start builds both on top of members that record sounds, host calls and unusable assets; waiting,
 * dragging and changing scenes all come down to step, which advances the director by a sixtieth of
 * a second. Touches go to the director at once, between frames. What is shown is read from the
 * live node tree, so nodes are found by name and tapped where they are at that moment.
 */
#include "tests/support/Harness.hpp"

#include <fmt/core.h>
#include <fnmatch.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "app/GameStatus.hpp"
#include "app/scenes/IntroS.hpp"
#include "app/scenes/LoadS.hpp"
#include "engine/scene/Director.hpp"
#include "entry/Scenes.hpp"

namespace tovalune::test {
namespace {

// By scene id: the menu from which the scene is opened, and the button there.
struct Door {
  SceneId menu;
  std::string_view button;
};

constexpr std::array<Door, 8> kDoors{{
    {SceneGameSelect, "btnhome.png"},
    {SceneMenu, "btntrace.png"},
    {SceneMenu, "btnwriting.png"},
    {SceneMenu, "btn123.png"},
    {SceneMenu, "drawingbtn.png"},
    {SceneMenu, "btngame.png"},
    {SceneGameSelect, "btn2up.png"},
    {SceneGameSelect, "btn1up.png"},
}};

void collectShown(const Node& node, std::vector<const Sprite*>& shown) {
  // Returning before the children are visited makes a hidden node hide everything below it.
  if (!node.isVisible()) return;
  const auto* sprite = dynamic_cast<const Sprite*>(&node);
  if (sprite != nullptr && !sprite->name().empty()) shown.push_back(sprite);
  for (const auto& child : node.children()) collectShown(*child, shown);
}

bool isBetweenScenes() {
  const Node* scene = director().scene();
  return dynamic_cast<const IntroS*>(scene) != nullptr ||
         dynamic_cast<const LoadS*>(scene) != nullptr || director().transitionStyle();
}

}  // namespace

ScreenReport screenOf(PlatformType type) {
  const Size size = kDesignArea.on(type).size();
  return {size.width, size.height, size.width == 1024 ? 1 : 0};
}

Harness::Harness(Launch launch) : launch_(std::move(launch)), audio_(journal_, TOVALUNE_ASSETS) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);  // no frame loop is there to hear of Ctrl-C
  // tempFolder_ is declared before engine_ and so destroyed after it: the folder is there for as
  // long as the engine is.
  if (launch_.dataFolder.empty()) launch_.dataFolder = tempFolder_.emplace().path();
  launch_.dataFolder = std::filesystem::absolute(launch_.dataFolder);
  host_.exportFolder = launch_.dataFolder + "/export";
  std::filesystem::create_directories(*host_.exportFolder + "/Velkarin");
  start();
}

void Harness::start() {
  // This destroys any earlier app, so an engine started on it must be gone by now; restart sees to
  // that.
  app_.emplace(launch_.screen, host_, allScenes());
  EngineConfig config = app_->engineConfig(TOVALUNE_ASSETS, launch_.dataFolder);
  // The engine is given pointers to members here. They stay valid because engine_ is declared
  // after them and is destroyed first.
  config.audio = &audio_;
  config.random = &random_;
  config.fileSystem = launch_.fileSystem;
  config.onUnusableAsset = [this](std::string_view name) {
    journal_.note(Event::Kind::missing, name);
    // The event can be taken or cleared, while this set is never emptied, not even by a restart.
    missing_.emplace(name);
  };
  engine_ = Engine::start(*app_, config);
  if (!engine_) throw std::runtime_error("the engine didn't start");
}

void Harness::restart() {
  // The engine goes first, so that whatever it records while ending is cleared with the rest. The
  // frame count stays, so time runs on across a restart.
  engine_.reset();
  journal_.events.clear();
  audio_.state = {};
  start();
}

void Harness::step() {
  // Counted first, so events of the very first step are stamped 1/60 s, not 0.
  ++journal_.frames;
  director().step(1.0 / Journal::kFramesPerSecond);
  if (afterEachStep_) afterEachStep_();
}

void Harness::wait(double seconds) {
  // Rounds to whole frames: 0.5 s is 30 steps, 0.01 s is one, and 0.005 s is none.
  for (long left = std::lround(seconds * Journal::kFramesPerSecond); left > 0; --left) step();
}

bool Harness::waitUntil(const std::function<bool()>& condition, double limit) {
  // The condition is tested before any step and once more at the limit, so one that already holds
  // costs no time.
  for (const double end = time() + limit; !condition(); step()) {
    if (time() >= end) return false;
  }
  return true;
}

void Harness::waitForScene() {
  // Lets a change that a tap has asked for begin; otherwise the old scene could pass for the one
  // awaited.
  step();
  if (!waitUntil([] { return !isBetweenScenes(); })) throw std::runtime_error("no scene came");
}

void Harness::down(Vec2 point, int id) { director().touchDown({id, point}); }
void Harness::move(Vec2 point, int id) { director().touchMove({id, point}); }
void Harness::up(Vec2 point, int id) { director().touchUp({id, point}); }
void Harness::cancel(int id) { director().cancelTouch(id); }

void Harness::tap(Vec2 point) {
  down(point);
  up(point);
}

void Harness::drag(std::span<const Vec2> points) {
  down(points.front());
  for (const Vec2 point : points.subspan(1)) {
    step();
    move(point);
  }
  // Long enough for a drawing tick to see the last move.
  step();
  step();
  up(points.back());
}

void Harness::enter(SceneId target) {
  waitForScene();
  if (scene() == target) return;
  const Door& door = kDoors.at(target);
  if (scene() != SceneMenu && scene() != SceneGameSelect) throw std::runtime_error("not in a menu");
  // A quiz is two doors away from the main menu: this call goes to SceneGameSelect, and the tap
  // below goes on from there.
  if (scene() != door.menu) enter(door.menu);
  tap(door.button);
  step();
  journal_.events.clear();
  waitForScene();
  if (scene() != target) throw std::runtime_error(fmt::format("{} led elsewhere", door.button));
}

SceneId Harness::scene() const { return GameStatus::sharedInstance().currentSceneId; }

std::vector<const Sprite*> Harness::nodes() const {
  std::vector<const Sprite*> shown;
  collectShown(*director().scene(), shown);
  return shown;
}

std::vector<const Sprite*> Harness::findAll(std::string_view pattern) const {
  std::vector<const Sprite*> found = nodes();
  // fnmatch needs a terminated string, which a string_view doesn't promise, hence the copy. It
  // returns 0 for a match.
  std::erase_if(found, [text = std::string(pattern)](const Sprite* sprite) {
    return fnmatch(text.c_str(), sprite->name().c_str(), 0) != 0;
  });
  return found;
}

const Sprite& Harness::find(std::string_view pattern) const {
  const std::vector<const Sprite*> found = findAll(pattern);
  if (found.empty()) throw std::runtime_error(fmt::format("{} isn't shown", pattern));
  return *found.back();
}

void Harness::saveScreenshot(const std::string& path) {
  const std::optional<Bytes> png = screenshot().encodePng();
  std::ofstream file(path, std::ios::binary);
  // Flushed here so that a write error shows in the check below and not unseen in the destructor.
  if (png) file.write(reinterpret_cast<const char*>(png->data()), std::ssize(*png)).flush();
  if (!png || !file) throw std::runtime_error("can't write " + path);
}

std::vector<Event> Harness::takeEvents() { return std::exchange(journal_.events, {}); }

std::vector<std::string> Harness::take(Event::Kind kind) {
  std::vector<std::string> names;
  for (const Event& event : journal_.events) {
    if (event.kind == kind) names.push_back(event.name);
  }
  std::erase_if(journal_.events, [kind](const Event& event) { return event.kind == kind; });
  return names;
}

}  // namespace tovalune::test
