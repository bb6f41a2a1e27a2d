#include "tests/desktop/Tour.hpp"

#include <array>
#include <chrono>
#include <span>
#include <thread>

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

// The legs after which a quiz has begun.
constexpr std::array<std::size_t, 2> kQuizLegs{15, 17};

// Where the options of a kind of turn lie, and how long the kind's turns take at most when they are
// tapped one after another, a tap every two seconds.
struct TurnKind {
  std::span<const Vec2> options;
  int seconds;
};

constexpr auto kFourCards = std::to_array<Vec2>({{322, 574}, {722, 574}, {322, 264}, {722, 264}});
constexpr auto kFourBelow = std::to_array<Vec2>({{212, 60}, {412, 60}, {612, 60}, {812, 60}});
constexpr auto kFourCars = std::to_array<Vec2>({{196, 224}, {406, 224}, {616, 224}, {826, 224}});
// The memory game, played as far as every card being seen: it never ends for a guesser.
constexpr auto kTwelveCards = std::to_array<Vec2>({{222, 624},
                                                   {428, 624},
                                                   {636, 624},
                                                   {842, 624},
                                                   {222, 444},
                                                   {428, 444},
                                                   {636, 444},
                                                   {842, 444},
                                                   {222, 264},
                                                   {428, 264},
                                                   {636, 264},
                                                   {842, 264}});

constexpr TurnKind kListening{kFourCards, 12};
constexpr TurnKind kPicture{kFourBelow, 13};
constexpr TurnKind kTrain{kFourCars, 22};
constexpr TurnKind kMemory{kTwelveCards, 26};
constexpr TurnKind kFindOrCount{kFourBelow, 11};

// Each quiz deals its kinds in this order, two turns of each, but for the memory game.
constexpr auto kKanaQuiz =
    std::to_array<TurnKind>({kListening, kListening, kPicture, kPicture, kListening, kListening,
                             kTrain, kTrain, kTrain, kTrain, kMemory});
constexpr auto kNumberQuiz = std::to_array<TurnKind>(
    {kListening, kListening, kTrain, kTrain, kFindOrCount, kFindOrCount, kFindOrCount});

void guessEveryTurn(Desktop& desktop, std::span<const TurnKind> turns) {
  using Clock = std::chrono::steady_clock;
  for (const TurnKind& turn : turns) {
    const auto end = Clock::now() + std::chrono::seconds(turn.seconds);
    for (std::size_t tap = 0; Clock::now() < end; ++tap) {
      desktop.click(turn.options[tap % turn.options.size()]);
      std::this_thread::sleep_for(std::chrono::seconds(turn.options.size() > 4 ? 1 : 2));
    }
  }
}

}  // namespace

std::optional<std::string> tourEveryScene(Desktop& desktop, QuizPlay play) {
  if (!eventually([&] { return desktop.showsBackground(kHome.picture); })) return kHome.picture;
  for (std::size_t index = 0; index < kLegs.size(); ++index) {
    const Leg& leg = kLegs[index];
    const auto isThere = [&] {
      return desktop.likeness(leg.picture, leg.centre, leg.scale) > leg.likeness;
    };
    if (!desktop.clickUntil(leg.click, isThere)) return leg.picture;
    if (play != QuizPlay::everyKindOfTurn) continue;
    if (index == kQuizLegs[0]) guessEveryTurn(desktop, kKanaQuiz);
    if (index == kQuizLegs[1]) guessEveryTurn(desktop, kNumberQuiz);
  }
  return std::nullopt;
}

}  // namespace tovalune::test
