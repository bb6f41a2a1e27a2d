// Both quizzes as a whole, played through from the menu.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <tuple>

#include "engine/scene/Scheduler.hpp"
#include "tests/games/Child.hpp"

namespace tovalune::test {
namespace {

using enum TurnKind;
using testing::ElementsAre;
using testing::IsEmpty;

const std::vector kKanaCycle{kanaListening, kanaListening, pictureToKana, pictureToKana,
                             wordListening, wordListening, kanaTrain,     kanaTrain,
                             pictureTrain,  pictureTrain,  memory};
const std::vector kNumberCycle{numberListening, numberListening, numberTrain, numberTrain,
                               findAndCount,    findAndCount,    counting,    counting};

// The memory game is not a train but has no cards to choose from either, so the cycle test asks
// for it separately.
bool isTrain(TurnKind kind) {
  return kind == kanaTrain || kind == pictureTrain || kind == numberTrain;
}

// Item 7 gives "hw07.mp3" for the two word kinds, "h07.mp3" for other kana kinds and "07.mp3" for
// numbers. The comparison leans on the order of TurnKind, where the number kinds start at
// numberListening and come last.
std::string soundOf(TurnKind kind, int item) {
  const bool word = kind == wordListening || kind == pictureTrain;
  return fmt::format("{}{:02}.mp3", kind >= numberListening ? "" : word ? "hw" : "h", item);
}

// From a right card, or from the moment at which the right card is shown.
struct Outcome {
  std::vector<Due> sounds;
  double nextTurn;
  std::string revealed;
};

// Builds the outcome of a right answer and derives that of a wrong one from it. For kanaListening
// the sound at 0.5 and 2.3 moves to 2.5 and 4.3, and the next turn from 4.7 to 6.7.
Outcome outcomeOf(TurnKind kind, int item, bool right) {
  const std::string sound = soundOf(kind, item);
  const std::string word = fmt::format("w{:02}.png", item);
  const std::vector<Due> twice{{0, "correct.mp3"}, {0.5, sound}, {2.3, sound}};
  Outcome outcome = [&]() -> Outcome {
    switch (kind) {
      case kanaListening: return {twice, 4.7, fmt::format("[hk]{:02}", item)};
      case wordListening: return {twice, 4.9, word};
      case numberListening: return {twice, 4.7, fmt::format("ce{:02}.png", item)};
      case pictureToKana:
        return {{{0, "correct.mp3"}, {1, soundOf(wordListening, item)}, {3, sound}}, 6, word};
      case findAndCount:
        // The time depends on the answer beyond the common shift: 4.2 after a right card, but 3 +
        // 2 = 5 after a wrong one.
        return {{{0, "btnok.mp3"}, {0.5, sound}, {1.2, "correct.mp3"}}, right ? 4.2 : 3};
      // Of the kinds that `playCards` passes in, only counting gets here. Trains and memory have
      // their own timings below.
      default: return {{{0, "btnok.mp3"}, {1.2, sound}, {1.9, "correct.mp3"}}, right ? 4.9 : 3.9};
    }
  }();
  if (!right) {
    std::erase_if(outcome.sounds, [](const Due& due) {
      return due.name == "correct.mp3" || due.name == "btnok.mp3";
    });
    for (Due& due : outcome.sounds) due.seconds += 2;
    // This has to follow the shift, or the sound of the wrong answer would be expected two seconds
    // late. The same holds for btngame.mp3, which comes at once in either case.
    outcome.sounds.insert(outcome.sounds.begin(), {0, "wrong.mp3"});
    outcome.nextTurn += 2;
  }
  outcome.sounds.insert(outcome.sounds.begin(), {0, "btngame.mp3"});
  return outcome;
}

class QuizCycle : public testing::TestWithParam<std::tuple<SceneId, PlatformType, bool>> {
 protected:
  // Plays one turn with four cards. The tap starts the clock, and the times in the outcome count
  // from it, whichever card was tapped.
  void playCards(TurnKind kind) {
    const int item = child.solve();
    const Vec2 rightCard = centre(&child.option(item));
    const Vec2 wrongCard = centre(&child.optionOtherThan(item));
    const Outcome outcome = outcomeOf(kind, item, !wrongFirst);
    EXPECT_FALSE(app.shows(outcome.revealed));

    child.tap(wrongFirst ? wrongCard : rightCard);
    app.wait(1);
    // This goes through `app` because `child.tap` would forget the sounds so far and start the
    // time anew. If the second tap did make a sound, the check at the end would find one too many.
    app.tap(rightCard);  // there is no second try
    // That makes 1.4 seconds after a right card and 3.4 after a wrong one, the same two seconds
    // apart as in `outcomeOf`.
    app.wait(wrongFirst ? 2.4 : 0.4);
    EXPECT_EQ(app.find("correct.png").opacity(), Node::kOpaque);
    EXPECT_LT(distance(app.centreOf("correct.png"), rightCard), 0.1f);
    if (!outcome.revealed.empty()) {
      EXPECT_EQ(app.find(outcome.revealed).opacity(), Node::kOpaque);
    }
    EXPECT_FALSE(app.shows("who.png"));

    // The result counts from the first tap, so it takes in the seconds already waited above.
    EXPECT_NEAR(child.waitForNextTurn(), outcome.nextTurn, 0.02);
    child.expectHeard(outcome.sounds);
  }

  void playTrain(TurnKind kind) {
    const int item = child.solve();
    const std::vector<const Sprite*> load = child.load();
    const int cars = std::ssize(load);
    // The empty car is the null in the load, so its index is the distance from the front.
    const int gap = std::ranges::find(load, nullptr) - load.begin();
    const Vec2 rightCard = centre(&child.option(item));

    if (wrongFirst) {
      child.tap(centre(&child.optionOtherThan(item)));
      app.wait(2.6);
      app.tap(rightCard);  // too soon
      // Leaves a moment in which a wrongly accepted tap could be heard. The list that follows has
      // no second btngame.mp3, so the early tap must stay silent.
      app.wait(0.05);
      child.expectHeard({{0, "btngame.mp3"}, {1.45, "wrong.mp3"}});
    }

    // The train takes an answer again by now. This tap also restarts the time, so the parade is
    // the same with or without a wrong try before it.
    child.tap(rightCard);
    std::vector<Due> parade{{0, "btngame.mp3"}};
    for (int car = 0; car < cars; ++car) {
      // The item less the gap is what the first car carries. With item 7 in the second of three
      // cars, 6, 7 and 8 sound at 1.87, 2.87 and 3.87, correct.mp3 follows at 4.85 and the next
      // turn at 8.65.
      parade.push_back({1.87 + car, soundOf(kind, item - gap + car)});
    }
    parade.push_back({1.85 + cars, "correct.mp3"});
    EXPECT_NEAR(child.waitForNextTurn(), 1.85 + cars + 3.8, 0.04);
    child.expectHeard(parade);
  }

  void playMemory() {
    // The pictures are named by the word sounds. Passing `memory` to `soundOf` would give the
    // prefix "h" instead.
    const std::string word = soundOf(wordListening, child.findAllPairs());
    // The first two parts add up to the 1.8 at which correct.mp3 is due, and the turn ends 3.8
    // after that, as with the trains.
    EXPECT_NEAR(child.waitForNextTurn(), 0.3 + 1.5 + 3.8, 0.04);
    child.expectHeard({{0, "btngame.mp3"}, {0.55, word}, {1.8, "correct.mp3"}, {1.8, "btnok.mp3"}});
  }

  const SceneId quiz = std::get<0>(GetParam());
  const PlatformType platform = std::get<1>(GetParam());
  const bool wrongFirst = std::get<2>(GetParam());
  // Members are made in the order in which they are declared, so the parameters must stand above
  // the harness that reads them, and the harness above the child. The second argument differs for
  // each platform and order of answers: platform value 3 gives 6 or 7.
  Harness app{platform, static_cast<std::uint64_t>(2 * platform + wrongFirst)};
  Child child{app};
};

TEST_P(QuizCycle, IsPlayedByEyeAndEar) {
  app.enter(quiz);
  const std::vector<TurnKind>& cycle = quiz == SceneGameOne ? kKanaCycle : kNumberCycle;
  for (std::size_t turn = 0; turn < cycle.size(); ++turn) {
    SCOPED_TRACE(fmt::format("turn {}", turn + 1));
    const TurnKind kind = cycle[turn];
    // A turn of another kind would be played by the wrong rules from here on, so the test stops at
    // the first mismatch.
    ASSERT_EQ(child.turnKind(), kind);
    ASSERT_FALSE(app.shows("correct.png"));
    if (isTrain(kind)) {
      playTrain(kind);
    } else if (kind == memory) {
      playMemory();
    } else {
      playCards(kind);
    }
  }
  // The last turn has been passed, so the cycle must have begun again.
  EXPECT_EQ(child.turnKind(), cycle.front());
  EXPECT_THAT(app.missing(), IsEmpty());
}

// GoogleTest wants different names for different parameters, so no two platforms in the list may
// share a design size.
std::string cycleName(const testing::TestParamInfo<QuizCycle::ParamType>& info) {
  const auto [quiz, platform, wrongFirst] = info.param;
  return fmt::format("{}_{}x{}_{}", quiz == SceneGameOne ? "kana" : "numbers",
                     kDesignArea.on(platform).width, kDesignArea.on(platform).height,
                     wrongFirst ? "wrongFirst" : "right");
}

INSTANTIATE_TEST_SUITE_P(, QuizCycle,
                         testing::Combine(testing::Values(SceneGameOne, SceneGameTwo),
                                          testing::ValuesIn(kPlatformTypes), testing::Bool()),
                         cycleName);

TEST(Quiz, EachHasItsMusicAndItsOrderOfColors) {
  const std::vector<Color> colors{
      {195, 215, 226}, {235, 196, 186}, {236, 208, 120}, {255, 196, 140}, {177, 201, 149}};
  Harness app;
  Child child(app);
  for (const SceneId quiz : {SceneGameOne, SceneGameTwo}) {
    app.enter(quiz);
    EXPECT_EQ(app.sound().music, quiz == SceneGameOne ? "bearsong.mp3" : "indianboy.mp3");
    EXPECT_FLOAT_EQ(app.sound().musicVolume, 0.4f);
    // One turn more than there are colors, to see the order wrap round: the first quiz goes 0 to 4
    // and back to 0, the second 4 to 0 and back to 4.
    for (int turn = 0; turn < 6; ++turn) {
      EXPECT_EQ(app.screenshot().at(1020, 4),
                colors[quiz == SceneGameOne ? turn % 5 : 4 - turn % 5]);
      child.passTurn();
    }
    app.tap("btnback.png");
    app.waitForScene();
  }
}

TEST(Quiz, ACountingTurnNeverRepeatsTheAnimalOfTheLast) {
  Harness app;
  Child child(app);
  app.enter(SceneGameTwo);
  std::string last;
  // By chance alone, one in twenty would.
  for (int turn = 0; turn < 40; ++turn) {
    child.playUpTo(counting);
    // A turn without an animal gives an empty name. It passes, and so does the turn after it,
    // which then has nothing to be compared with.
    const std::string animal = app.shows("anim*") ? app.find("anim*").name() : "";
    EXPECT_TRUE(animal.empty() || animal != last);
    last = animal;
    child.passTurn();
  }
}

struct Leaving {
  const char* name;
  TurnKind kind;
  std::vector<double> afterRight;
  std::vector<double> afterWrong;
};

class QuizLeaving : public testing::TestWithParam<Leaving> {
 protected:
  // Enters the quiz, plays up to the kind under test, leaves some seconds after `play` and
  // compares the counts of nodes, actions and timers with those from before. Both counts are taken
  // in the game menu, because only the same scene can give equal numbers.
  void leaveAfter(double seconds, const std::function<void()>& play) {
    SCOPED_TRACE(seconds);
    app.enter(SceneGameSelect);
    const auto census = [] {
      return std::tuple(Node::liveCount(), scheduler().runningActions(),
                        scheduler().pendingTimers());
    };
    const auto before = census();

    app.enter(GetParam().kind >= numberListening ? SceneGameTwo : SceneGameOne);
    child.playUpTo(GetParam().kind);
    play();
    app.wait(seconds);
    child.tap(app.centreOf("btnback.png"));
    // Gives a timer or action that outlived the quiz time to run. `child.tap` has cleared the
    // earlier sounds, so a late one would show up beside button.mp3.
    app.wait(10);

    EXPECT_EQ(app.scene(), SceneGameSelect);
    EXPECT_THAT(app.takeEffects(), ElementsAre("button.mp3"));
    EXPECT_EQ(app.sound().music, "");
    EXPECT_EQ(census(), before);
  }

  void answer(bool right) {
    if (GetParam().kind != memory) {
      const int item = child.solve();
      child.tap(centre(right ? &child.option(item) : &child.optionOtherThan(item)));
    } else if (right) {
      child.findAllPairs();
    } else {
      const std::vector<Vec2> cards = child.faceDown();
      app.tap(cards[0]);
      app.tap(cards[1]);
    }
  }

  Harness app{Platform960x640};
  Child child{app};
};

// Each moment enters the quiz anew in the same harness. The first leaves 0.2 seconds into the turn
// with nothing answered.
TEST_P(QuizLeaving, InTheMiddleOfATimelineLeavesNothingBehind) {
  leaveAfter(0.2, [] {});
  for (const double seconds : GetParam().afterRight) leaveAfter(seconds, [&] { answer(true); });
  for (const double seconds : GetParam().afterWrong) leaveAfter(seconds, [&] { answer(false); });
}

// Where a card decides, the last moment after the right one is the frame that deals the next turn.
const std::vector<Leaving> kLeavings{
    {"kanaListening", kanaListening, {0.1, 4.69}, {0.5, 2.2}},
    {"pictureToKana", pictureToKana, {0.5, 5.99}, {0.5, 2.2}},
    {"wordListening", wordListening, {0.1, 4.89}, {0.5, 2.2}},
    {"kanaTrain", kanaTrain, {0.7, 1.5, 2.2, 8}, {1.5, 2}},
    {"pictureTrain", pictureTrain, {0.7, 2.2, 8}, {1.5}},
    {"memory", memory, {0.1, 1, 2}, {0.1, 0.4, 0.7}},
    {"numberListening", numberListening, {0.1, 4.69}, {0.5, 2.2}},
    {"numberTrain", numberTrain, {0.7, 2.2, 7}, {1.5, 2}},
    {"findAndCount", findAndCount, {0.8, 4.19}, {0.5, 2.2}},
    {"counting", counting, {0.8, 4.89}, {0.5, 2.2}},
};

INSTANTIATE_TEST_SUITE_P(, QuizLeaving, testing::ValuesIn(kLeavings),
                         [](const auto& leaving) { return leaving.param.name; });

}  // namespace
}  // namespace tovalune::test
