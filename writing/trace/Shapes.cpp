/*
 * Holds the fixed layout of the eleven shapes: where the copies of each road and the balloons
 * stand, and at what scale both are shown. The points sit in constexpr arrays, some with an offset
 * of their own for the pad, and each row of kShapes joins two such arrays with two scales.
 * shapeLayout hands out a row by shape number. The rows hold spans and own no points, so the
 * arrays must last as long as the table, which their namespace scope ensures.
 */
#include "writing/trace/Shapes.hpp"

#include <array>

namespace tovalune::writing {
namespace {

template <std::size_t Count>
using Places = std::array<LayoutPoint, Count>;

/// The standard offsets, but for the pad's.
constexpr Offsets onPad(float x, float y) {
  // Both phone offsets are passed through, so tuning a point with this moves it on the pad alone.
  return {{x, y}, kStandardOffsets.phone1136, kStandardOffsets.phone1024};
}

constexpr Offsets kHigh = onPad(32, 84);
constexpr Offsets kLow = onPad(32, 44);
constexpr Offsets kRight = onPad(48, 64);

constexpr Places<2> kLevelCopies{{{240, 200}, {240, 80, kLow}}};
// Shared by shapes 2, 7 and 8, so a change here also calls for a look at the balloons of all
// three.
constexpr Places<3> kThreeCopies{{{90, 140}, {240, 140}, {390, 140}}};
constexpr Places<2> kDownRightCopies{{{120, 125}, {340, 125}}};
constexpr Places<2> kUpRightCopies{{{120, 160}, {340, 160}}};
constexpr Places<2> kCupCopies{{{130, 125}, {350, 125}}};
constexpr Places<2> kArchCopies{{{130, 160}, {350, 160}}};
constexpr Places<2> kOpenLeftCopies{{{150, 140}, {370, 140}}};
constexpr Places<2> kOpenRightCopies{{{110, 140}, {330, 140}}};
constexpr Places<1> kSpiralCopies{{{240, 140, onPad(32, 54)}}};

// clang-format off
constexpr Places<4> kLevelBalloons{{{45, 210}, {438, 210}, {438, 93, kLow}, {45, 93, kLow}}};
// One pair for each road copy, in the order of the copies: x 137 and 43 lie 47 to either side of
// the first copy at 90.
constexpr Places<6> kSlantBalloons{{{137, 238, kHigh}, {43, 42, kLow},
                                    {287, 238, kHigh}, {191, 42, kLow},
                                    {438, 238, kHigh}, {343, 42, kLow}}};
constexpr Places<4> kDownRightBalloons{{{59, 235}, {230, 61}, {278, 235}, {450, 61}}};
constexpr Places<4> kUpRightBalloons{{{58, 45}, {230, 220}, {278, 45}, {450, 220}}};
constexpr Places<4> kCupBalloons{{{66, 238}, {193, 238}, {287, 238}, {413, 238}}};
constexpr Places<4> kArchBalloons{{{65, 45}, {192, 45}, {287, 45}, {414, 45}}};
constexpr Places<6> kWaveBalloons{{{68, 239, kHigh}, {113, 41, kLow},
                                   {218, 239, kHigh}, {262, 41, kLow},
                                   {369, 239, kHigh}, {413, 41, kLow}}};
constexpr Places<6> kMirroredWaveBalloons{{{110, 239, kHigh}, {69, 41, kLow},
                                           {260, 239, kHigh}, {217, 41, kLow},
                                           {411, 239, kHigh}, {369, 41, kLow}}};
constexpr Places<4> kOpenLeftBalloons{{{48, 212}, {48, 66}, {268, 212}, {268, 66}}};
constexpr Places<4> kOpenRightBalloons{{{210, 211, kRight}, {210, 65, kRight},
                                        {430, 211, kRight}, {430, 65, kRight}}};
constexpr Places<4> kSpiralBalloons{{{60, 200, onPad(16, 104)}, {420, 200, onPad(48, 104)},
                                     {60, 80, onPad(16, 24)}, {420, 80, onPad(48, 24)}}};
// clang-format on

constexpr ByPlatform<float> kFullSize{.pad = 1, .phone = 1};
constexpr ByPlatform<float> kTallRoad{.pad = 1, .phone = 0.9f};
constexpr ByPlatform<float> kSpiralRoad{.pad = 1, .phone = 0.8f};
constexpr ByPlatform<float> kSmallBalloon{.pad = 0.9f, .phone = 0.8f};

// Row n - 1 belongs to shape n, so the order of rows is fixed by the shape numbers. Both point
// lists have the same type, and swapping them within a row would still compile. Only the spiral
// gives the last field, 4 in place of the default 2.
constexpr std::array<ShapeLayout, kShapeCount> kShapes{{
    {kLevelCopies, kFullSize, kLevelBalloons, kFullSize},
    {kThreeCopies, kTallRoad, kSlantBalloons, kSmallBalloon},
    {kDownRightCopies, kFullSize, kDownRightBalloons, kSmallBalloon},
    {kUpRightCopies, kFullSize, kUpRightBalloons, kSmallBalloon},
    {kCupCopies, kFullSize, kCupBalloons, kSmallBalloon},
    {kArchCopies, kFullSize, kArchBalloons, kSmallBalloon},
    {kThreeCopies, kTallRoad, kWaveBalloons, kSmallBalloon},
    {kThreeCopies, kTallRoad, kMirroredWaveBalloons, kSmallBalloon},
    {kOpenLeftCopies, kFullSize, kOpenLeftBalloons, kSmallBalloon},
    {kOpenRightCopies, kFullSize, kOpenRightBalloons, kSmallBalloon},
    {kSpiralCopies, kSpiralRoad, kSpiralBalloons, kFullSize, 4},
}};

}  // namespace

// Shape 1 reads row 0 and shape 11 row 10. For 0 or 12, at() throws std::out_of_range, as -1 turns
// into a huge index. The reference stays valid for the whole run.
const ShapeLayout& shapeLayout(int shapeNumber) { return kShapes.at(shapeNumber - 1); }

}  // namespace tovalune::writing
