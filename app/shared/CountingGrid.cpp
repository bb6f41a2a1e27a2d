/*
 * Works out where up to twenty animals stand and how large they are. A count picks a row of
 * kArrangements, cellOf turns each index into a column and a row, and Spacing turns those into
 * offsets from the middle of the screen. The platform type is passed in, so the results depend on
 * the arguments alone. The functions at the end choose an animal and name its picture.
 */
#include "app/shared/CountingGrid.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "app/Layout.hpp"
#include "app/content/Animals.hpp"

namespace tovalune {
namespace {

// Along one axis, in layout units from the middle of the screen.
struct Spacing {
  // The place of index 0; the others follow at equal steps. With {-155, 85}, index 4 lies at -155
  // + 4 * 85 = 185.
  int first;
  int step;

  constexpr float at(int index) const { return static_cast<float>(first + index * step); }
};

struct Arrangement {
  // The largest count that uses this row. The rows must stay in ascending order, because
  // arrangementOf searches them by halves.
  int upTo;  // animals
  int columns;
  ByPlatform<float> scale;
  ByPlatform<Spacing> x;
  Spacing x1136;
  ByPlatform<Spacing> writingY;
  ByPlatform<Spacing> quizY;
};

// clang-format off
constexpr std::array<Arrangement, 9> kArrangements{{
  //      scale            x                           on 1136      y when writing              y in the quiz
  { 1, 1, {1.0f,  1.0f},  {{   0,   0}, {   0,   0}}, {   0,   0}, {{ 15,    0}, { 15,    0}}, {{ 30,    0}, { 30,    0}}},
  { 2, 2, {1.0f,  1.0f},  {{-100, 200}, {-100, 200}}, {-100, 200}, {{ 15,    0}, { 15,    0}}, {{ 30,    0}, { 30,    0}}},
  { 3, 3, {0.8f,  0.8f},  {{-150, 150}, {-150, 150}}, {-150, 150}, {{ 15,    0}, { 15,    0}}, {{ 30,    0}, { 30,    0}}},
  { 4, 2, {0.7f,  0.6f},  {{ -90, 180}, { -80, 160}}, { -80, 160}, {{105, -130}, { 85, -110}}, {{100, -130}, { 90, -110}}},
  { 6, 3, {0.7f,  0.6f},  {{-125, 125}, {-110, 110}}, {-120, 120}, {{105,  -68}, { 85,  -55}}, {{100,  -68}, { 90,  -55}}},
  { 8, 4, {0.58f, 0.55f}, {{-135, 100}, {-135, 100}}, {-155, 105}, {{ 95, -125}, { 85, -110}}, {{ 95, -125}, { 90, -110}}},
  {10, 5, {0.48f, 0.45f}, {{-155,  85}, {-140,  80}}, {-170,  90}, {{ 95, -115}, { 85, -105}}, {{ 93, -115}, { 88, -105}}},
  {15, 5, {0.4f,  0.37f}, {{-155,  87}, {-140,  80}}, {-170,  90}, {{130,  -90}, {100,  -70}}, {{123,  -90}, {103,  -70}}},
  {20, 5, {0.35f, 0.3f},  {{-155,  87}, {-140,  80}}, {-170,  90}, {{130,  -65}, {115,  -55}}, {{138,  -70}, {116,  -55}}},
}};
// clang-format on

// The one exception to the table: sixteen in the quiz, on the widest phone.
constexpr int kCloserRowStep = -49;

struct Cell {
  int column;
  int row;
};

// As on a die.
constexpr std::array<Cell, 5> kFive{{{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 1}}};
// The middle row stays empty, so the step of this arrangement is half the distance between the two
// rows that are seen.
constexpr std::array<Cell, 6> kSix{{{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}, {1, 2}}};

bool isArranged(int count) { return count >= 1 && count <= kArrangements.back().upTo; }

// Only for a count that `isArranged`.
const Arrangement& arrangementOf(int count) {
  // Finds the first row that reaches the count: 7 takes the row for 8. Beyond the last row there
  // would be nothing to refer to, hence the check by the callers.
  return *std::ranges::lower_bound(kArrangements, count, {}, &Arrangement::upTo);
}

Cell cellOf(int index, int count) {
  if (count == 5) return kFive[index];
  if (count == 6) return kSix[index];
  const int columns = arrangementOf(count).columns;
  // The eighth of 8 animals has index 7 and four columns: column 7 % 4 = 3, row 7 / 4 = 1.
  return {index % columns, index / columns};
}

}  // namespace

std::vector<Vec2> animalPositions(CountingGrid grid, int count, PlatformType type) {
  if (!isArranged(count)) return {};
  const Arrangement& arrangement = arrangementOf(count);
  const bool quiz = grid == CountingGrid::quiz;
  const bool widest = type == Platform1136x640;
  const Spacing x = widest ? arrangement.x1136 : arrangement.x.on(type);
  Spacing y = (quiz ? arrangement.quizY : arrangement.writingY).on(type);
  // Sixteen animals fill three rows of five and start a fourth. That one now stands at 116 - 3 *
  // 49 = -31 instead of -49. Only the local copy of the spacing changes.
  if (quiz && widest && count == 16) y.step = kCloserRowStep;

  std::vector<Vec2> positions;
  for (int i = 0; i < count; ++i) {
    const Cell cell = cellOf(i, count);
    positions.push_back(kScreenCentre.on(type) + layoutVector(x.at(cell.column), y.at(cell.row)));
  }
  return positions;
}

float animalScale(int count, PlatformType type) {
  // The check comes first, because the lookup has no row for 21 or more.
  return isArranged(count) ? arrangementOf(count).scale.on(type) : 1;
}

int drawAnimalKind(Random& random, int previous) {
  // Starting from the previous kind makes the loop draw at least once. A previous 0 accepts the
  // first draw, since kinds start at 1; with only one kind the loop might never end.
  int kind = previous;
  while (kind == previous) kind = random.below(kAnimalCount) + 1;
  return kind;
}

// Pads to two digits: kind 3 gives anim03b.png.
std::string animalPicture(int kind) { return fmt::format("anim{:02}b.png", kind); }

}  // namespace tovalune
