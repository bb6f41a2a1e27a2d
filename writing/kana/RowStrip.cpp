/*
 * Builds the current kana's row as pairs of tile and label, and makes them answer taps. The
 * constructor adds the entries in rising number order, and celebrate relies on that order to find
 * the current one by subtraction. covers and tap share the same hit test, so they agree on what
 * belongs to the strip. A tap stores the kana's number, which the speech timer reads when it
 * fires.
 */
#include "writing/kana/RowStrip.hpp"

#include <fmt/core.h>

#include <algorithm>

#include "app/Sound.hpp"
#include "app/content/PictureNames.hpp"
#include "app/shared/Motions.hpp"
#include "writing/Nudge.hpp"
#include "writing/kana/StarBurst.hpp"
#include "writing/rules/Gojuon.hpp"
#include "writing/rules/WritingLayout.hpp"

namespace tovalune::writing {
namespace {

// The current katakana has no tile of its own, but a larger picture.
constexpr float kCurrentKatakanaScale = 0.25f;
constexpr float kLabelPeak = 1.15f;
constexpr int kBurstStrength = 4;

// The number is padded to two digits: hiragana 7 gives "hc07".
std::string highlightedPicture(Item kana) {
  return kana.script == Script::hiragana ? fmt::format("hc{:02}", kana.number)
                                         : katakanaPicture(kana.number);
}

}  // namespace

std::string tileFrame(Item kana) {
  return kana.script == Script::hiragana ? hiraganaTile(kana.number) : katakanaTile(kana.number);
}

RowStrip::RowStrip(Item current) : current_(current) {
  const KanaRow& row = rowOf(current.number);
  for (int number = row.first; number <= row.last; ++number) addEntry(number);
}

void RowStrip::addEntry(int kanaNumber) {
  const Item item{current_.script, kanaNumber};
  const bool isCurrent = item == current_;
  const StripLayout layout = stripLayout(item, platformType());
  // Only a current katakana uses the larger picture and so needs the smaller scale. A current
  // hiragana keeps the tile scale.
  const bool large = isCurrent && item.script == Script::katakana;
  const float scale = large ? kCurrentKatakanaScale : kTileScale;
  // The current label is coloured by its number counted from zero, so kana 1 asks for colour 0;
  // the others are black.
  const TextStyle style{.font = "fonts/kgb.ttf",
                        .size = 50,
                        .color = isCurrent ? burstColor(kanaNumber - 1) : kBlack,
                        .outlineWidth = 4};

  auto& tile = add<Sprite>({.position = layout.tile, .scale = scale},
                           isCurrent ? highlightedPicture(item) : tileFrame(item));
  auto& label = add<Label>({.position = layout.labelLeft, .anchor = {0, 0.5f}},
                           kana(kanaNumber).romaji, style);
  // The resting scale is stored because it differs between entries, and tap and celebrate must
  // start from the right one. Tile and label are references to the strip's own children.
  entries_.push_back({kanaNumber, scale, tile, label});
}

void RowStrip::tap(Vec2 point) {
  const Entry* entry = entryAt(point);
  if (entry == nullptr) return;
  entry->tile.run(nudge(entry->restScale, entry->restScale + 0.15f));
  entry->label.run(nudge(1, kLabelPeak));
  setParticle4(*parent(), point, kBurstStrength);
  // Stored before the timer is armed. A second tap before it fires replaces the number, and the
  // later kana is spoken.
  tileSoundNumber_ = entry->kanaNumber;
  speech_.after(0);
}

void RowStrip::celebrate() {
  // Numbers in a row are consecutive: if it starts at 6 and the current kana is 8, the index is 2,
  // the third entry.
  const Entry& entry = entries_[current_.number - entries_.front().kanaNumber];
  entry.tile.run(pulse(0.3f, entry.restScale, entry.restScale + 0.05f));
  entry.label.run(pulse(0.3f, 1, kLabelPeak));
}

// The pointer goes into entries_, which stays valid because the vector grows only in the
// constructor. Null means that no tile or label was hit.
const RowStrip::Entry* RowStrip::entryAt(Vec2 point) const {
  const auto found = std::ranges::find_if(entries_, [&](const Entry& entry) {
    return entry.tile.contains(point) || entry.label.contains(point);
  });
  return found == entries_.end() ? nullptr : &*found;
}

void RowStrip::playSound3() const { speakKana(tileSoundNumber_); }

}  // namespace tovalune::writing
