#pragma once

#include "engine/platform/Window.hpp"

namespace tovalune {

/// What the engine asks of the app that it runs.
class Application {
 public:
  virtual ~Application() = default;

  virtual WindowStyle windowStyle() const = 0;

  /// Everything is ready: set the design size and give the director the first scene.
  virtual void launch() = 0;

  /// Called in alternation. Between the two, time stands still.
  virtual void didEnterBackground() {}
  virtual void willEnterForeground() {}
};

}  // namespace tovalune
