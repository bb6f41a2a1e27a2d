#pragma once

#include <array>

#include "engine/Geometry.hpp"

namespace tovalune {

/// The four layouts, named after their design size. 1024 x 768 is the pad; the rest are phones.
enum PlatformType : int { Platform1136x640, Platform1024x640, Platform1024x768, Platform960x640 };

inline constexpr std::array kPlatformTypes{Platform1136x640, Platform1024x640, Platform1024x768,
                                           Platform960x640};

/// The type that was chosen at launch.
PlatformType platformType();

/// One value for the pad and one for the phones:
///
///     constexpr ByPlatform<float> kLetterScale{.pad = 1.3f, .phone = 1.2f};
///
/// Scenes read it with `get()`. Rules that run without the app say which type they mean, by `on()`.
template <class T>
struct ByPlatform {
  T pad;
  T phone;

  constexpr const T& on(PlatformType type) const { return type == Platform1024x768 ? pad : phone; }
  const T& get() const { return on(platformType()); }
};

/// Likewise, where the phones differ among themselves.
template <class T>
struct ByEachPlatform {
  T pad;
  T phone1136;
  T phone1024;
  T phone960;

  constexpr const T& on(PlatformType type) const {
    switch (type) {
      case Platform1024x768: return pad;
      case Platform1136x640: return phone1136;
      case Platform1024x640: return phone1024;
      default: return phone960;
    }
  }
  const T& get() const { return on(platformType()); }
};

/// The whole screen, one pixel to a design unit.
inline constexpr ByEachPlatform<PixelRect> kDesignArea{.pad = {0, 0, 1024, 768},
                                                       .phone1136 = {0, 0, 1136, 640},
                                                       .phone1024 = {0, 0, 1024, 640},
                                                       .phone960 = {0, 0, 960, 640}};

/// What the host says of the screen before the launch. Lengths are pixels.
struct ScreenReport {
  float swidth = 0;
  float sheight = 0;
  int phoneType = 0;  ///< zero selects one pair of layouts, any other value the other pair
  float adPixel = 0;  ///< the height of the host's advertising band; no layout depends on it
};

/// The phone type picks a pair of layouts, and the screen's shape one of the pair.
constexpr PlatformType choosePlatformType(const ScreenReport& screen) {
  // Dividing in single precision rounds 1280 / 800 and 1360 / 800 up, to the wide side.
  const double ratio = screen.swidth / screen.sheight;
  if (screen.phoneType != 0) return ratio >= 1.6 ? Platform1024x640 : Platform1024x768;
  return ratio >= 1.7 ? Platform1136x640 : Platform960x640;
}

}  // namespace tovalune
