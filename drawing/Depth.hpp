/*
 * Stacks the colouring scene from back to front: the stroke layer lies directly above the paint,
 * and the open picture above both, so that paint never covers it.
 */
#pragma once

/// The z-orders of the colouring scene's children.
namespace tovalune::drawing::depth {

inline constexpr int kBackground = 100;
inline constexpr int kPictureList = 200;
inline constexpr int kLeftPalette = 800;
inline constexpr int kRightPalette = 900;
inline constexpr int kPaintLayer = 1000;
inline constexpr int kStrokeLayer = 1001;
inline constexpr int kOpenPicture = 1100;
inline constexpr int kButtons = 1200;
inline constexpr int kMarkers = 1201;
inline constexpr int kCaptureOverlay = 1600;
inline constexpr int kSparkles = 1700;
inline constexpr int kReviewPrompt = 1700;

}  // namespace tovalune::drawing::depth
