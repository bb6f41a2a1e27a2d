/*
 * Plays the memory game in two steps per touch: press() picks a card on the board and tap() opens
 * it. The second open card starts a chain of delayed steps that compares the symbols and either
 * keeps the pair or turns it back. Meanwhile the board refuses further picks, until keepPair() or
 * resetTouched() ends the play.
 */
#include "games/turns/MemoryTurn.hpp"

#include <array>

#include "games/props/GameBar.hpp"
#include "games/props/Reactions.hpp"
#include "games/props/Subject.hpp"

namespace tovalune::games {
namespace {

constexpr int kColumns = 4;
constexpr ByEachPlatform<std::array<float, kColumns>> kColumnX{.pad = {95, 198, 302, 405},
                                                               .phone1136 = {100, 193, 287, 380},
                                                               .phone1024 = {110, 203, 297, 390},
                                                               .phone960 = {110, 203, 297, 390}};
constexpr ByPlatform<std::array<float, 3>> kRowY{.pad = {280, 190, 100}, .phone = {270, 190, 110}};

constexpr int kCardBurst = 4;
constexpr float kTurnOverSeconds = 2 * MemoryCard::kFlipSeconds;

}  // namespace

MemoryTurn::MemoryTurn(const Stage& stage, const MemoryDeal& deal) : Turn(stage) {
  cards_.reserve(kMemoryCardCount);
  for (int i = 0; i < kMemoryCardCount; ++i) {
    // Card 6 lies in column 2 of row 1, on the pad at (302, 190).
    cards_.emplace_back(*this, uccp(kColumnX.get()[i % kColumns], kRowY.get()[i / kColumns]),
                        deal.cardDesign, deal.memorySymbols[i]);
  }
}

void MemoryTurn::press(Vec2 point) {
  // A pick left over from a touch that never lifted must not be opened by this one.
  board_.dropUnopenedPick();
  for (int i = 0; i < kMemoryCardCount; ++i) {
    // The order matters: pick() changes the board, so it may be asked only about the card under
    // the finger.
    if (cards_[i].contains(point) && board_.pick(i)) {
      setParticle4(point, kCardBurst);
      playChooseSound();
      return;
    }
  }
}

// Opens the card chosen by press(), wherever the finger lifts.
void MemoryTurn::tap(Vec2 /*point*/) {
  const std::optional<int> opened = board_.open();
  if (!opened) return;
  cards_[*opened].open();
  if (const auto pair = board_.pair()) {
    // Waits for two flips' time before judging. The steps hold references to elements of cards_,
    // so it must not grow after the constructor.
    after(kTurnOverSeconds,
          [this, pair] { checkTouched(cards_[pair->first], cards_[pair->second]); });
  }
}

void MemoryTurn::checkTouched(MemoryCard& first, MemoryCard& second) {
  if (first.symbol() == second.symbol()) {
    keep(first, second);
  } else {
    turnBack(first, second);
  }
}

void MemoryTurn::keep(MemoryCard& first, MemoryCard& second) {
  wordLabel_
      .replace(add<Sprite>({.position = onGameBar(), .opacity = 0}, wordLabel(first.symbol())))
      .run(fadeIn(0.5f));
  after(0.25f, [&first, &second] {
    first.pop();
    second.pop();
    speakWord(first.symbol());
  });
  // Done at once, not with the delayed pop, so the next card can already be picked while the word
  // is shown.
  board_.keepPair();
  // Checking here is enough: once the other pairs are kept, the last two cards always match.
  if (board_.allUp()) after(1.5f, [this] { isSuccess(); });
}

void MemoryTurn::turnBack(MemoryCard& first, MemoryCard& second) {
  after(0.3f, [this, &first, &second] {
    first.close(0.1f);
    second.close(MemoryCard::kFlipSeconds);
    // The board is released only after the cards have had time to close. Until then they count as
    // face up and no new card can be picked.
    after(kTurnOverSeconds, [this] { board_.resetTouched(); });
  });
}

void MemoryTurn::isSuccess() {
  lockAnswer();
  playEffect("correct.mp3");
  playEffect("btnok.mp3");
  for (MemoryCard& card : cards_) {
    card.cheer();
    setParticle4(card.position(), kCardBurst);
  }
  nextTurnAfter(3.8f);
}

// Runs on the turn itself, and several steps may be pending at the same time.
void MemoryTurn::after(float seconds, std::function<void()> step) {
  run(sequence(delay(seconds), call(std::move(step))));
}

}  // namespace tovalune::games
