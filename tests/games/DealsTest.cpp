/*
 * Runs each dealing function of the games over many seeds and checks what the deals have in
 * common. `many` makes fresh Dice for each seed, a Tally gathers the choices, and `expectRange`
 * compares the gathered sets with the whole range, so a value outside it fails a test and so does
 * one that never comes. One test scripts the first draws instead, to lead a number train down one
 * particular course.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

#include "app/content/Gojuon.hpp"
#include "games/rules/Deals.hpp"

namespace tovalune::games {
namespace {

using testing::ElementsAre;
using testing::Pair;

constexpr int kDeals = 20'000;

// Gives the scripted numbers and then seeded ones, and breaks off a deal that doesn't end.
class Dice final : public Random {
 public:
  explicit Dice(int seed, std::vector<std::uint32_t> script = {})
      : seeded_(seed), script_(std::move(script)) {}

  // The count goes up before it is used, so the first draw reads script_[0], and the seeded
  // numbers begin only when the script is used up. `many` makes new Dice for each deal, so there
  // the limit holds for one deal and not for the whole run.
  std::uint32_t next() override {
    if (++drawn_ > 10'000) throw std::runtime_error("the deal does not end");
    return drawn_ <= script_.size() ? script_[drawn_ - 1] : seeded_.next();
  }

 private:
  SeededRandom seeded_;
  std::vector<std::uint32_t> script_;
  std::size_t drawn_ = 0;
};

template <class Deal>
std::vector<Deal> many(Deal (*deal)(Random&)) {
  std::vector<Deal> deals;
  for (int seed = 0; seed < kDeals; ++seed) {
    Dice dice(seed);
    deals.push_back(deal(dice));
  }
  return deals;
}

std::set<int> fromTo(int lowest, int highest) {
  std::set<int> values;
  for (int value = lowest; value <= highest; ++value) values.insert(value);
  return values;
}

// Gathers choices, to show that everything in range turns up and nothing else does.
struct Tally {
  std::set<int> options;
  std::set<int> targets;
  std::set<int> rightPlaces;
  int withRepeats = 0;

  void add(const Choice& choice) {
    options.insert(choice.options.begin(), choice.options.end());
    targets.insert(choice.target());
    rightPlaces.insert(choice.rightOption);
    // A repeated number makes the set smaller than the row of options. The comparison adds 0 or 1,
    // so this counts choices and not single repeats.
    withRepeats += std::set(choice.options.begin(), choice.options.end()).size() != kOptionCount;
  }

  // The sets must be equal, so this needs enough deals behind it for even the rarest value to have
  // come up once.
  void expectRange(int lowest, int highest) const {
    EXPECT_EQ(options, fromTo(lowest, highest));
    EXPECT_EQ(targets, fromTo(lowest, highest));
    EXPECT_EQ(rightPlaces, fromTo(0, 3));
    EXPECT_EQ(withRepeats, 0);
  }
};

Tally tallyOf(Choice (*deal)(Random&)) {
  Tally tally;
  for (const Choice& choice : many(deal)) tally.add(choice);
  return tally;
}

// Gives the first items of the trains, by their number of cars.
std::map<int, std::set<int>> expectSoundTrains(TrainDeal (*dealTrain)(Random&), int highest) {
  Tally tally;
  std::map<int, std::set<int>> starts;
  for (const TrainDeal& deal : many(dealTrain)) {
    tally.add(deal.choice);
    starts[deal.row.length].insert(deal.row.start);
    // The cars count up by one from the start: a row from 6 with its gap at index 1 asks for 7.
    EXPECT_EQ(deal.choice.target(), deal.row.start + deal.gapIndex);
    // The target is itself in the row, so a count of one means that no wrong option names a sound
    // the train already carries.
    EXPECT_EQ(std::ranges::count_if(deal.choice.options, [&](int i) { return deal.row.holds(i); }),
              1);
    // A deal may hold more colors than the train has cars, and only those of real cars must
    // differ.
    const std::set colors(deal.carColors.begin(), deal.carColors.begin() + deal.row.length);
    EXPECT_TRUE(std::ssize(colors) == deal.row.length && *colors.begin() >= 1 &&
                *colors.rbegin() <= 5);
  }
  tally.expectRange(1, highest);
  return starts;
}

TEST(Deals, KanaAreFourDifferentOnes) { tallyOf(dealKana).expectRange(1, 46); }
TEST(Deals, WordsAreFourDifferentOnes) { tallyOf(dealWords).expectRange(1, 46); }
TEST(Deals, NumbersAreFourDifferentOnes) { tallyOf(dealNumbers).expectRange(0, 20); }

TEST(Deals, ZeroIsAskedAboutAsOftenAsAnyOtherNumber) {
  const auto zeros = std::ranges::count(many(dealNumbers), 0, &Choice::target);
  // There are 21 numbers, so a fair share is 1/21, about 0.048, or some 950 of the 20,000 deals.
  EXPECT_NEAR(static_cast<double>(zeros) / kDeals, 0.05, 0.01);
}

TEST(Deals, KanaTrainsCarryOneRowOfTheSyllabary) {
  // A train of three from 44 carries 44, 45 and 46, although `rowOf` counts 44 and 46 as the
  // starts of two rows.
  EXPECT_THAT(expectSoundTrains(dealKanaTrain, 46),
              ElementsAre(Pair(3, ElementsAre(36, 44)),
                          Pair(5, ElementsAre(1, 6, 11, 16, 21, 26, 31, 39))));
}

TEST(Deals, NumberTrainsStopAtTwenty) {
  // The last starts follow from the length: 18 with three cars and 17 with four both end at 20.
  EXPECT_THAT(expectSoundTrains(dealNumberTrain, 20),
              ElementsAre(Pair(3, fromTo(1, 18)), Pair(4, fromTo(1, 17))));
}

TEST(Deals, NumberTrainEndsWhenItsFirstCandidateUsesUpAColumn) {
  // The train 13 _ 15, the columns 0, 3, 7 and 4, and 7 as the first candidate. Column 7 has only 7
  // and 14, and column 3 before it is never refused.
  Dice dice(1, {0, 12, 1, 2, 6, 3, 1});
  const Choice choice = dealNumberTrain(dice).choice;
  EXPECT_EQ(choice.target(), 14);
  // Finding 7 among the options shows that the script did lead the deal to that candidate. The
  // right target alone would not.
  EXPECT_THAT(choice.options, testing::Contains(7));
}

TEST(Deals, FindCardsAreARunAroundTheCountOfTheTarget) {
  Tally tally;
  std::set<int> kinds;
  std::map<int, std::set<int>> lowestByCount;
  for (const FindDeal& deal : many(dealFind)) {
    tally.add(deal.choice);
    kinds.insert(deal.gridKinds.begin(), deal.gridKinds.end());
    const auto [lowest, highest] = std::ranges::minmax(deal.choice.options);
    lowestByCount[deal.choice.target()].insert(lowest);
    // Together with the tally's check for repeats, a spread of three means four numbers in a row.
    ASSERT_EQ(highest - lowest, 3);
    ASSERT_EQ(std::ranges::count(deal.gridKinds, deal.targetKind), deal.choice.target());
  }
  tally.expectRange(1, 10);
  EXPECT_EQ(kinds, fromTo(1, 20));
  // The target may stand anywhere in the run, as far as 1 and 10 allow. For 6 the run starts at 3
  // to 6, for 3 it can't start at 0, and for 8 it can't start at 8, since it would end at 11.
  EXPECT_EQ(lowestByCount[3], fromTo(1, 3));
  EXPECT_EQ(lowestByCount[6], fromTo(3, 6));
  EXPECT_EQ(lowestByCount[8], fromTo(5, 7));
}

TEST(Deals, MemoryDeckHoldsSixPairs) {
  std::set<int> symbols;
  std::set<int> designs;
  for (const MemoryDeal& deal : many(dealMemory)) {
    for (const int symbol : deal.memorySymbols) {
      // Exactly two, so a picture that was dealt as two pairs fails as well.
      ASSERT_EQ(std::ranges::count(deal.memorySymbols, symbol), 2);
      symbols.insert(symbol);
    }
    designs.insert(deal.cardDesign);
  }
  EXPECT_EQ(symbols, fromTo(1, 46));
  EXPECT_EQ(designs, fromTo(1, 15));
}

TEST(Deals, GojuonRowsFollowTheSyllabary) {
  // Each entry gives a number, then the first number and the length of its row: 12 lies in the row
  // of five that starts at 11.
  const std::map<int, std::pair<int, int>> rows{{1, {1, 5}},   {12, {11, 5}}, {35, {31, 5}},
                                                {37, {36, 3}}, {40, {39, 5}}, {45, {44, 2}},
                                                {46, {46, 1}}};
  for (const auto& [number, expected] : rows) {
    const KanaRow& row = rowOf(number);
    EXPECT_EQ(std::pair(row.first, row.length()), expected) << number;
  }
}

}  // namespace
}  // namespace tovalune::games
