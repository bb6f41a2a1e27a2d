#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/Geometry.hpp"
#include "engine/io/Image.hpp"
#include "tests/desktop/Process.hpp"

struct _XDisplay;

namespace tovalune::test {

/// A user's machine: a virtual display of 1024 x 768, a mouse, folders of her own, and a sound card
/// that writes to a file. Points are in the design units of the pad, which fills the display.
class Desktop {
 public:
  Desktop();

  /// Whether the Java machine checks every JNI call.
  enum class Jni { checked, unchecked };

  /// Starts `scripts/play`.
  Process play(Jni jni = Jni::checked);

  void press(Vec2 point);
  void moveTo(Vec2 point);
  void release();
  void click(Vec2 point);

  /// A click during a change of scene is lost, so this clicks again until it has had its effect.
  /// Choose a point where a click too many does no harm.
  [[nodiscard]] bool clickUntil(Vec2 point, const std::function<bool()>& done);

  /// As a window manager would, when the window's close button is clicked.
  void closeWindow();

  Image screenshot() const;
  /// Whether the middle of the screen is black, as it is without a window. Quick to ask.
  bool isDark() const;

  /// The share of an asset's opaque pixels that the screen shows, if it is placed there.
  float likeness(const std::string& asset, Vec2 centre = {512, 384}, float scale = 1) const;
  /// Whether a full-screen picture is there, behind whatever stands on it.
  bool showsBackground(const std::string& asset) const { return likeness(asset) > 0.4f; }

  /// What has come out since the app was last started.
  double secondsOfSound() const;
  float loudestSound() const;  ///< from 0 to 1

  std::string dataFolder() const { return home_ / "data/Tovalune"; }
  std::string picturesFolder() const { return home_ / "pictures"; }

 private:
  void xdotool(const std::string& command);

  TempFolder home_;
  Process server_;
  std::string displayName_;
  std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display_;
};

}  // namespace tovalune::test
