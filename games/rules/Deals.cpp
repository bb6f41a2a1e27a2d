/*
 * Draws the content of a turn: options, a row with a gap, a grid of animals or a deck of cards.
 * Nothing is kept between calls except in the Random passed in, so its state alone decides the
 * draw. Where values must differ, fillDistinct redraws until they do, which ends only if the
 * source can give enough different values. Options taken from different columns need no such
 * check. For trains, dealTrain combines the row, the wrong options from drawCandidates and the car
 * colours.
 */
#include "games/rules/Deals.hpp"

#include <algorithm>
#include <span>

#include "app/content/Animals.hpp"
#include "app/content/Kana.hpp"
#include "app/content/Numbers.hpp"
#include "app/shared/CountingGrid.hpp"

namespace tovalune::games {
namespace {

// Items are read as a table of this width. Those of different columns can't be the same.
constexpr int kColumnCount = 7;

// No smaller than the longest train row, 5, or the draw of different car colours would never end.
constexpr int kCarColorCount = 5;
constexpr int kCardDesignCount = 15;

// The last row takes in ん, which could not make a train by itself.
constexpr std::array<Row, 10> kTrainRows{
    {{1, 5}, {6, 5}, {11, 5}, {16, 5}, {21, 5}, {26, 5}, {31, 5}, {36, 3}, {39, 5}, {44, 3}}};

struct Column {
  int top;
  int height;

  // Steps down the table by its width: row 2 of the column with top 3 is 3 + 7 * 2 = 17.
  int item(int row) const { return top + kColumnCount * row; }
  int draw(Random& random) const { return item(random.below(height)); }

  bool hasAny(const auto& wanted) const {
    for (int row = 0; row < height; ++row) {
      if (wanted(item(row))) return true;
    }
    return false;
  }
};

// The heights keep items within 46: top 4 reaches 4 + 7 * 6 = 46, while a seventh row under top 5
// would give 47. Top 0, which a missing multiple of 7 leads to, gives 0, 7 and so on up to 35.
Column kanaColumn(int top) { return {top, 1 <= top && top <= 4 ? 7 : 6}; }
// Here the limit is 20: top 6 ends at 6 + 14 = 20, and top 7 has just 7 and 14.
Column numberColumn(int top) { return {top, 1 <= top && top <= 6 ? 3 : 2}; }

bool isAmong(std::span<const int> values, int value) {
  return std::ranges::find(values, value) != values.end();
}

// Fills the slots from `first` on, drawing each again while it equals an earlier one.
void fillDistinct(std::span<int> slots, const auto& draw, std::size_t first = 0) {
  for (std::size_t i = first; i < slots.size(); ++i) {
    do {
      // Compared with the slots before it only, so whatever the later ones still hold doesn't
      // matter.
      slots[i] = draw();
    } while (isAmong(slots.first(i), slots[i]));
  }
}

// The result holds a reference to the generator and must not outlive it.
auto oneTo(int highest, Random& random) {
  return [highest, &random] { return random.below(highest) + 1; };
}

template <std::size_t Count>
std::array<int, Count> distinct(const auto& draw) {
  std::array<int, Count> values{};
  fillDistinct(values, draw);
  return values;
}

// Shuffles positions, not values, so that repeated values survive: drawing distinct values
// directly would never end for a deck of pairs.
template <std::size_t Count>
std::array<int, Count> shuffled(Random& random, const std::array<int, Count>& values) {
  auto result = distinct<Count>([&] { return random.below(Count); });
  for (int& entry : result) entry = values[entry];
  return result;
}

// The target must be among the items. Otherwise the index would be kOptionCount, one past the last
// option.
Choice shuffledChoice(Random& random, const std::array<int, kOptionCount>& items, int target) {
  const auto options = shuffled(random, items);
  return {options, static_cast<int>(std::ranges::find(options, target) - options.begin())};
}

// Four different items that are not on the train, the first from the missing item's own column.
std::array<int, kOptionCount> drawCandidates(Random& random, Row row, int missing,
                                             Column (*columnAt)(int)) {
  // The first column is 0 when the missing item is a multiple of 7. The others are drawn from
  // 1..7, so one of them may be 7, which shares items with column 0.
  std::array<int, kOptionCount> distractorColumns{missing % kColumnCount};
  fillDistinct(distractorColumns, oneTo(kColumnCount, random), 1);

  std::array<int, kOptionCount> candidates{};
  for (int slot = 0; slot < kOptionCount;) {
    const auto isFree = [&](int item) {
      return !row.holds(item) && !isAmong(std::span(candidates).first(slot), item);
    };
    const Column column = columnAt(distractorColumns[slot]);
    // An item is kept only if it is free. After a bad draw from a column that still has a free
    // item, the previous slot is drawn again too.
    if (const int item = column.draw(random); isFree(item)) {
      candidates[slot++] = item;
    } else if (column.hasAny(isFree)) {
      slot = std::max(slot - 1, 0);
    } else {
      // Columns 0 and 7 overlap, and the first candidate has taken this slot's last item. Single
      // steps back need never reach it.
      slot = 0;
    }
  }
  return candidates;
}

// The missing item replaces the first candidate, which leaves three wrong options. None of these
// is in the row, so the answer can't appear twice.
TrainDeal dealTrain(Random& random, Row row, Column (*columnAt)(int)) {
  TrainDeal deal{.row = row, .gapIndex = random.below(row.length)};
  const int missing = row.start + deal.gapIndex;
  auto items = drawCandidates(random, row, missing, columnAt);
  items.front() = missing;
  deal.choice = shuffledChoice(random, items, missing);
  // One colour for each car. On a train of three, the last two entries stay 0.
  fillDistinct(std::span(deal.carColors).first(row.length), oneTo(kCarColorCount, random));
  return deal;
}

// The lowest of four consecutive numbers within 1..10 that take in `count`.
int drawLowestCard(Random& random, int count) {
  // For a count of 5 the lowest card is 2..5. At the ends there is no choice: a count of 1 gives
  // 1, so cards 1..4, and 10 gives 7, so cards 7..10.
  const int highest = std::min(count, kFindGridSize - kOptionCount + 1);
  const int lowest = std::max(count - kOptionCount + 1, 1);
  return highest == lowest ? lowest : highest - random.below(highest - lowest + 1);
}

}  // namespace

Script dealScript(Random& random) {
  return random.below(2) == 0 ? Script::hiragana : Script::katakana;
}

// All seven columns are put in random order and the first four used. As columns 1..7 share no
// item, the options differ without a check.
Choice dealKana(Random& random) {
  const auto columnOrder = distinct<kColumnCount>(oneTo(kColumnCount, random));
  Choice choice;
  for (int i = 0; i < kOptionCount; ++i) {
    choice.options[i] = kanaColumn(columnOrder[i]).draw(random);
  }
  choice.rightOption = random.below(kOptionCount);
  return choice;
}

Choice dealWords(Random& random) {
  return {distinct<kOptionCount>(oneTo(kKanaCount, random)), random.below(kOptionCount)};
}

Choice dealNumbers(Random& random) {
  // A base is a column, or this one for zero, which is kept only one time in three.
  constexpr int kZeroBase = kColumnCount + 1;
  const auto basePool = distinct<kColumnCount>([&] {
    // Base 8 stands for zero. Two times in three it is swapped for a column, so a single draw
    // yields zero with a chance of 1/8 * 1/3 = 1/24.
    const int base = random.below(kZeroBase) + 1;
    return base == kZeroBase && random.below(3) != 0 ? random.below(kColumnCount) + 1 : base;
  });
  Choice choice;
  for (int i = 0; i < kOptionCount; ++i) {
    choice.options[i] = basePool[i] == kZeroBase ? 0 : numberColumn(basePool[i]).draw(random);
  }
  choice.rightOption = random.below(kOptionCount);
  return choice;
}

TrainDeal dealKanaTrain(Random& random) {
  return dealTrain(random, kTrainRows[random.below(kTrainRows.size())], kanaColumn);
}

TrainDeal dealNumberTrain(Random& random) {
  const int length = random.below(2) + 3;
  // The largest start is kHighestNumber - length + 1, which makes the last car's number exactly
  // kHighestNumber. Zero is never on the train.
  const int start = random.below(kHighestNumber - length + 1) + 1;
  return dealTrain(random, {start, length}, numberColumn);
}

FindDeal dealFind(Random& random) {
  const int targetKind = random.below(kAnimalCount) + 1;
  const int targetCount = random.below(kFindGridSize) + 1;
  std::array<int, kFindGridSize> pool{};
  for (int i = 0; i < kFindGridSize; ++i) {
    // The count is the right answer only as long as drawAnimalKind leaves out the kind it is
    // given.
    pool[i] = i < targetCount ? targetKind : drawAnimalKind(random, targetKind);
  }
  const auto gridKinds = shuffled(random, pool);
  const int lowest = drawLowestCard(random, targetCount);
  return {targetKind, gridKinds,
          shuffledChoice(random, {lowest, lowest + 1, lowest + 2, lowest + 3}, targetCount)};
}

MemoryDeal dealMemory(Random& random) {
  const auto symbols = distinct<kMemoryCardCount / 2>(oneTo(kKanaCount, random));
  std::array<int, kMemoryCardCount> deck{};
  // Neighbours share a symbol: cards 0 and 1 get symbols[0], cards 10 and 11 get symbols[5].
  for (int i = 0; i < kMemoryCardCount; ++i) deck[i] = symbols[i / 2];
  return {shuffled(random, deck), random.below(kCardDesignCount) + 1};
}

}  // namespace tovalune::games
