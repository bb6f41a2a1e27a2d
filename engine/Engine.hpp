#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Application.hpp"
#include "engine/io/Image.hpp"

namespace tovalune {

class Audio;
class FileSystem;
class Input;
class Random;

struct EngineConfig {
  int windowWidth = 0;
  int windowHeight = 0;
  std::string assetFolder;
  std::string writableFolder;  ///< must exist
  std::string standInFont;     ///< the asset that is used for any system font

  // Stand-ins for the real things. They must outlive the engine.
  Audio* audio = nullptr;
  Random* random = nullptr;
  FileSystem* fileSystem = nullptr;

  /// Hears of every asset that can't be loaded.
  std::function<void(std::string_view name)> onUnusableAsset;
};

/// Owns the window and the services that scenes reach through `director()`, `pictures()`, `audio()`
/// and their like. There is one at a time, and one thread uses it.
class Engine {
 public:
  struct Services;

  /// Opens the window and launches the app, which must outlive the engine. Without a display or an
  /// ES context it logs one line and gives nothing.
  [[nodiscard]] static std::unique_ptr<Engine> start(Application& app, const EngineConfig& config);

  Engine(Application& app, const EngineConfig& config, std::unique_ptr<Window> window);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  /// The frame loop, on the real clock and with real input, until the window is closed. On a
  /// virtual clock, call `director().step()` instead.
  void run();

  void enterBackground();
  void enterForeground();

  /// As the frame loop does: draws again what has changed since the last time, and copies the
  /// frame into the window without presenting it. False if nothing has changed, and then the window
  /// is left as it was.
  bool drawChanges();

  /// The frame that `drawChanges` last drew, bars included.
  Image shownFrame();

  /// Draws a whole frame into the window without presenting it, and waits until that is done.
  void drawFrame();

  /// Draws a whole frame and gives the window's pixels, bars included.
  Image screenshot();

 private:
  /// False once the window is closed.
  bool takeInput(Input& input);
  void draw();

  Application& app_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<Services> services_;
};

}  // namespace tovalune
