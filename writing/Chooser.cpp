/*
 * Lays out tiles and turns a tap into the index of the tile hit, counted from 0 in the order of
 * `addTile`; the first one wins where tiles overlap.
 */
#include "writing/Chooser.hpp"

#include "writing/Nudge.hpp"

namespace tovalune::writing {

void Chooser::addTile(std::string_view frame, Vec2 position) {
  tiles_.push_back(&add<Sprite>({.position = position, .scale = tileScale_}, frame));
}

std::optional<int> Chooser::pick(Vec2 point) {
  if (!isVisible() || !chooserEnabled_) return std::nullopt;
  for (int index = 0; index < std::ssize(tiles_); ++index) {
    if (!tiles_[index]->contains(point)) continue;
    tiles_[index]->run(nudge(tileScale_, tileScale_ + pulseAmount_));
    // Shut off at once, while the tile is still swelling, so a quick second tap can't pick
    // another.
    chooserEnabled_ = false;
    return index;
  }
  return std::nullopt;
}

void Chooser::open() {
  setVisible(true);
  chooserEnabled_ = true;
}

}  // namespace tovalune::writing
