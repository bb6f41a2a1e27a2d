#pragma once

#include "app/Platform.hpp"
#include "drawing/CanvasPlace.hpp"
#include "drawing/RegionMap.hpp"

namespace tovalune::drawing {

/// The canvas fills the screen's height, in the middle of its width.
inline constexpr ByEachPlatform<CanvasPlace> kCanvasPlace{
    .pad = {kPadMapSide, 128, 768},
    .phone1136 = {kPhoneMapSide, 248, 640},
    .phone1024 = {kPhoneMapSide, 192, 640},
    .phone960 = {kPhoneMapSide, 160, 640},
};

inline constexpr int kThumbnailSide = 180;

}  // namespace tovalune::drawing
