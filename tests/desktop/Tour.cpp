#include "tests/desktop/Tour.hpp"

#include <array>

namespace tovalune::test {
namespace {

// A click, and what it brings onto the screen. The clicks are placed where a second one does
// nothing in the scene that follows.
struct Leg {
  Vec2 click;
  const char* picture;
  Vec2 centre{512, 384};
  float scale = 1;
  float likeness = 0.3f;
};

constexpr Vec2 kCorner{66, 702};  // home or back, in every scene
constexpr Leg kHome{kCorner, "mainbg2048.png"};
// This is the corner's very edge, which the home button of the game-select menu doesn't reach.
constexpr Leg kBackToQuizzes{{22, 745}, "gameselectbg2048.png"};

constexpr auto kLegs = std::to_array<Leg>({
    {{166, 352}, "tbg204801.png"},
    kHome,
    {{412, 338}, "writingback20481.png"},
    {{260, 562}, "btnback.png", {70, 700}, 0.5f, 0.7f},
    {kCorner, "btnhira.png", {954, 700}, 0.5f, 0.7f},
    kHome,
    {{590, 420}, "writingback20482.png"},
    {kCorner, "review.png", {512, 384}, 0.5f, 0.5f},
    {{602, 309}, "writingback20482.png"},
    kHome,
    {{900, 330}, "lf_01.png", {244, 540}, 1, 0.99f},
    {{244, 540}, "btncamera2048.png", {64, 662}, 1, 0.99f},
    {{928, 738}, "lf_01.png", {244, 540}, 1, 0.99f},
    kHome,
    {{844, 548}, "gameselectbg2048.png"},
    {{110, 304}, "gamebar2048.png", {512, 60}},
    kBackToQuizzes,
    {{940, 304}, "gamebar2048.png", {512, 60}},
    kBackToQuizzes,
    kHome,
});

}  // namespace

std::optional<std::string> tourEveryScene(Desktop& desktop) {
  if (!eventually([&] { return desktop.showsBackground(kHome.picture); })) return kHome.picture;
  for (const Leg& leg : kLegs) {
    const auto isThere = [&] {
      return desktop.likeness(leg.picture, leg.centre, leg.scale) > leg.likeness;
    };
    if (!desktop.clickUntil(leg.click, isThere)) return leg.picture;
  }
  return std::nullopt;
}

}  // namespace tovalune::test
