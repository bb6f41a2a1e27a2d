/*
 * Keeps five puffs rising from a train's pump, each on its own endless cycle. The train is held by
 * reference and must outlive the steam.
 */
#include "games/props/Steam.hpp"

#include "app/Layout.hpp"

namespace tovalune::games {
namespace {

constexpr ByPlatform<std::string_view> kPuffPicture{.pad = "pong2048.png", .phone = "pong960.png"};
constexpr int kPuffCount = 5;
constexpr float kPuffInterval = 0.3f;
constexpr float kPuffStartDy = 60;
constexpr ByPlatform<float> kPuffRise{.pad = 100, .phone = 80};

}  // namespace

Steam::Steam(const Train& train) : train_(train) {
  for (int i = 0; i < kPuffCount; ++i) {
    Sprite& puff = add<Sprite>({}, kPuffPicture.get());
    // Makes the puff transparent while it waits for its turn.
    resetPong(puff);
    puff.run(sequence(delay(i * kPuffInterval), forever(pongAni(puff))));
  }
}

// One cycle lasts 0.3 + 1.2 = 1.5 seconds, just five intervals of 0.3, so the puffs stay evenly
// spaced.
Action Steam::pongAni(Sprite& puff) const {
  constexpr float kRiseSeconds = 1.2f;
  return sequence(call([this, &puff] { resetPong(puff); }), fadeIn(0.3f),
                  together(moveBy(kRiseSeconds, layoutVector(0, kPuffRise.get())),
                           scaleTo(kRiseSeconds, 1.5f), fadeOut(kRiseSeconds)));
}

void Steam::resetPong(Sprite& puff) const {
  puff.place(
      {.position = train_.pumpPosition() + Vec2{0, kPuffStartDy}, .scale = 0.5f, .opacity = 0});
}

}  // namespace tovalune::games
