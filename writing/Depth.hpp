#pragma once

namespace tovalune::writing {

// How the two writing scenes are stacked, from the back.
inline constexpr int kBackgroundZ = 0;
inline constexpr int kGuideBackZ = 101;
inline constexpr int kCanvasZ = 200;
inline constexpr int kPictureWordZ = 300;
inline constexpr int kGuideFrontZ = 500;
inline constexpr int kRowStripZ = 600;
inline constexpr int kChooserZ = 900;
inline constexpr int kAnimalsZ = 1000;
inline constexpr int kCrayonPanelZ = 1200;
inline constexpr int kMenuZ = 1600;
inline constexpr int kRewardZ = 1600;  ///< sparkles, bursts and stamps
inline constexpr int kReviewZ = 1800;

}  // namespace tovalune::writing
