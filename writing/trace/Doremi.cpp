/*
 * Plays the notes up and down the scale, with noteIndex_ as the next note up, so going down steps
 * back before it plays.
 */
#include "writing/trace/Doremi.hpp"

#include <fmt/core.h>

namespace tovalune::writing {
namespace {

constexpr int kPreloadedNotes = 22;

std::string noteSound(int noteIndex) { return fmt::format("doremi{:02}.mp3", noteIndex + 1); }

std::vector<std::string> preloadedNotes() {
  std::vector<std::string> names(kPreloadedNotes);
  for (int index = 0; index < kPreloadedNotes; ++index) names[index] = noteSound(index);
  return names;
}

}  // namespace

Doremi::Doremi() : preloaded_(preloadedNotes()) {}

void Doremi::setDoremi() {
  playEffect(noteSound(noteIndex_));
  noteIndex_ = (noteIndex_ + 1) % kNotes;
}

void Doremi::setDoremi2() {
  // Adding kNotes first keeps the remainder from being negative: 5 goes to 4, and 0 to 22.
  noteIndex_ = (noteIndex_ + kNotes - 1) % kNotes;
  playEffect(noteSound(noteIndex_));
}

}  // namespace tovalune::writing
