/*
 * Shows the target's row of kana as small buttons on the game bar, with a question mark for the
 * target. The constructor keeps that one sprite, and `reveal` later turns it into the target's
 * tile.
 */
#include "games/props/HintStrip.hpp"

#include <fmt/core.h>

#include "app/content/Gojuon.hpp"
#include "app/content/PictureNames.hpp"
#include "games/props/GameBar.hpp"

namespace tovalune::games {
namespace {

constexpr float kHintButtonScale = 0.5f;
constexpr float kHintGlyphScale = 0.4f;

// Between the places of a row of five. Shorter rows leave every other place out.
constexpr ByEachPlatform<float> kPitch{.pad = 75, .phone1136 = 80, .phone1024 = 70, .phone960 = 70};

// Centres the row on the bar. On the pad, three places lie at -150, 0 and 150 from the middle, and
// five places fill the same width in steps of 75.
Vec2 slotPosition(int slot, int slots) {
  const float pitch = slots == 5 ? kPitch.get() : 2 * kPitch.get();
  return onGameBar(kScreenCentre.x + (slot - (slots - 1) / 2.0f) * pitch);
}

}  // namespace

HintStrip::HintStrip(int target, Script script) : target_(target), script_(script) {
  const KanaRow& row = rowOf(target);
  for (int slot = 0; slot < row.length(); ++slot) {
    const Vec2 position = slotPosition(slot, row.length());
    add<Sprite>({.position = position, .scale = kHintButtonScale},
                fmt::format("gamebtn{:02}.png", slot + 1));
    const Placement onButton{.z = 1, .position = position, .scale = kHintGlyphScale};
    // question_ is set at this slot, and `reveal` relies on it.
    if (row.first + slot == target) {
      question_ = &add<Sprite>(onButton, "who.png");
    } else {
      add<Sprite>(onButton, tile(row.first + slot));
    }
  }
}

void HintStrip::reveal() {
  question_->show(tile(target_));
  // Without this the tile would appear at once, as `fadeIn` starts from the opacity it finds.
  question_->setOpacity(0);
  question_->run(fadeIn(1));
}

std::string HintStrip::tile(int kanaNumber) const {
  return script_ == Script::hiragana ? hiraganaTile(kanaNumber) : katakanaTile(kanaNumber);
}

}  // namespace tovalune::games
