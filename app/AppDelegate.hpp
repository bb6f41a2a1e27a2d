#pragma once

#include "app/Platform.hpp"
#include "app/SceneTable.hpp"
#include "app/host/Host.hpp"
#include "engine/Engine.hpp"

namespace tovalune {

/// The app as the engine sees it. There is one at a time, and `GameStatus` ends with it.
class AppDelegate final : public Application {
 public:
  /// The host and the table must outlive the delegate.
  AppDelegate(const ScreenReport& screen, Host& host, SceneTable scenes);
  AppDelegate(const AppDelegate&) = delete;
  AppDelegate& operator=(const AppDelegate&) = delete;
  ~AppDelegate() override;

  /// A window of the size that the host reported, or of the design size if it reported none.
  EngineConfig engineConfig(std::string assetFolder, std::string writableFolder) const;

  WindowStyle windowStyle() const override;
  void launch() override;
  void didEnterBackground() override;
  void willEnterForeground() override;

 private:
  friend Host& host();
  friend SceneTable sceneTable();

  ScreenReport screen_;
  Host& host_;
  SceneTable scenes_;
};

}  // namespace tovalune
