/*
 * Turns a card over using three sprites that belong to the table. `narrow` shrinks one side to no
 * width and hides it, while `widen` waits for that time and then brings in the other side. `open`
 * and `close` pair the two in opposite directions.
 */
#include "games/props/MemoryCard.hpp"

#include <fmt/core.h>

#include "app/Platform.hpp"
#include "games/props/Reactions.hpp"

namespace tovalune::games {
namespace {

constexpr ByPlatform<float> kMemoryCardScale{.pad = 1, .phone = 0.9f};
constexpr float kMemorySymbolScale = 0.5f;

void narrow(Sprite& side, float scale, float seconds) {
  side.setScale(scale);
  side.run(sequence(scaleTo(seconds, 0, scale), call([&side] { side.setVisible(false); })));
}

void widen(Sprite& side, float scale, float afterSeconds) {
  const auto showEdge = [&side, scale] {
    // Set before the side is shown, or it would flash at its old width. On the first opening the
    // front has not been narrowed yet.
    side.setScale({0, scale});
    side.setVisible(true);
  };
  side.run(sequence(delay(afterSeconds), call(showEdge), scaleTo(MemoryCard::kFlipSeconds, scale)));
}

}  // namespace

// The card keeps references to these sprites, so it can be used only as long as they exist.
MemoryCard::MemoryCard(Node& table, Vec2 position, int design, int symbol)
    : kanaNumber_(symbol),
      back_(table.add<Sprite>({.position = position, .scale = kMemoryCardScale.get()},
                              fmt::format("cardb{:02}", design))),
      front_(table.add<Sprite>({.z = 1, .position = position, .visible = false},
                               fmt::format("cardf{:02}", design))),
      symbol_(table.add<Sprite>({.z = 2, .position = position, .visible = false},
                                fmt::format("sp{:02}", symbol))) {}

void MemoryCard::open() {
  narrow(back_, kMemoryCardScale.get(), kFlipSeconds);
  widen(front_, kMemoryCardScale.get(), kFlipSeconds);
  widen(symbol_, kMemorySymbolScale, kFlipSeconds);
}

// The back widens in kFlipSeconds whatever `seconds` is, so the whole closing takes `seconds` plus
// 0.15.
void MemoryCard::close(float seconds) {
  narrow(front_, kMemoryCardScale.get(), seconds);
  narrow(symbol_, kMemorySymbolScale, seconds);
  widen(back_, kMemoryCardScale.get(), seconds);
}

void MemoryCard::pop() { symbol_.run(swell(kMemorySymbolScale, 0.2f, 0.2f, 0.2f)); }

void MemoryCard::cheer() { symbol_.run(answerWobble(kMemorySymbolScale, 0.06f)); }

}  // namespace tovalune::games
