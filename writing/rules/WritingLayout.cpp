/*
 * Works out the places and scales of the guide, of the word beside a hiragana and of the strip at
 * the left edge. Each function takes a base for the platform, swaps in the exceptions for single
 * kana and resolves the resulting LayoutPoint for the given type. Nothing is stored, so the result
 * depends on the arguments alone.
 */
#include "writing/rules/WritingLayout.hpp"

#include "writing/rules/Gojuon.hpp"

namespace tovalune::writing {
namespace {

// The kana whose pictures need a layout of their own.
constexpr int kSe = 14;
constexpr int kHe = 29;
constexpr int kWo = 45;

constexpr ByPlatform<float> kLetterScale{.pad = 1.3f, .phone = 1.2f};
constexpr ByPlatform<float> kNumberScale{.pad = 1.15f, .phone = 1.0f};
constexpr ByPlatform<float> kTwentyScale{.pad = 1.1f, .phone = 1.0f};
constexpr ByPlatform<float> kWritingAreaX{.pad = 16, .phone = 12};
constexpr Offsets kSeGuideOffsets{{0, 64}, {88, 0}, {32, 0}};

constexpr Offsets kSideOffsets{{4, 64}, {44, 0}, {12, 0}};
constexpr Offsets kSeSideOffsets{{-30, 64}, {44, 0}, {12, 0}};
constexpr float kSidePictureScale = 0.6f;
// The platforms left out get 0 and keep the full 0.6; on the pad 0.6 - 0.1 leaves 0.5.
constexpr ByEachPlatform<float> kHebiReduction{.pad = 0.1f, .phone960 = 0.1f};
constexpr ByEachPlatform<float> kSideWordScale{
    .pad = 0.5f, .phone1136 = 0.8f / 1.3f, .phone1024 = 0.8f / 1.3f, .phone960 = 0.5f};

constexpr ByEachPlatform<float> kHiraganaStripX{22, 10, 30, 30};
constexpr ByEachPlatform<float> kKatakanaStripX{12, 10, 30, 30};

float sideX(int kanaNumber) {
  switch (kanaNumber) {
    case kHe: return 56;
    case kWo: return 74;
    default: return 66;
  }
}

// Under a low picture the word moves up.
float wordY(int kanaNumber) {
  switch (kanaNumber) {
    case 1:
    case 5:
    case 34: return 135;
    case 6:
    case 28:
    case 32: return 125;
    default: return 110;
  }
}

}  // namespace

Spot guideSpot(Item item, PlatformType type) {
  if (item.script == Script::numbers) {
    // The last number is 20, which gets a scale of its own: 1.1 on the pad where the others have
    // 1.15.
    return {kScreenCentre.on(type), (item.isLast() ? kTwentyScale : kNumberScale).on(type)};
  }
  // Only hiragana stand here, at x = 262 + 16 = 278 on the pad. For katakana the point is built
  // but passed over, so the offsets of kSe don't affect them.
  const LayoutPoint besideWord{262 + kWritingAreaX.on(type), 160,
                               item.number == kSe ? kSeGuideOffsets : kStandardOffsets};
  const LayoutPoint& place = item.script == Script::hiragana ? besideWord : kScreenCentre;
  return {place.on(type), kLetterScale.on(type)};
}

SideLayout sideLayout(int kanaNumber, PlatformType type) {
  const float x = kWritingAreaX.on(type) + sideX(kanaNumber);
  const Offsets& offsets = kanaNumber == kSe ? kSeSideOffsets : kSideOffsets;
  const float reduction = kanaNumber == kHe ? kHebiReduction.on(type) : 0;
  const Vec2 word = LayoutPoint{x, wordY(kanaNumber), offsets}.on(type);
  return {.picture = {LayoutPoint{x, 180, offsets}.on(type), kSidePictureScale - reduction},
          .word = {word, kSideWordScale.on(type)},
          .label = word - Vec2{0, 60}};
}

StripLayout stripLayout(Item kana, PlatformType type) {
  const float x = (kana.script == Script::hiragana ? kHiraganaStripX : kKatakanaStripX).on(type);
  // Only the height comes from the table, so a tile keeps the level of its slot there: slot 2 on
  // the pad is at 249 - 2 * 45 = 159.
  const Vec2 tile = LayoutPoint{x, gojuonPlace(kana.number, type).y}.on(type);
  return {.tile = tile, .labelLeft = tile + layoutVector(24, -5)};
}

}  // namespace tovalune::writing
