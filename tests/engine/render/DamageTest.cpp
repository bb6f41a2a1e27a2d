/*
 * Compares lists of draw items as two successive frames and checks which blocks of the screen have
 * to be redrawn. Most tests go through changes(), which turns the result of damageBetween() into a
 * plain list, and the last ones use Damage directly to see how it joins and cuts blocks. The
 * expected lists also fix the order of the blocks.
 */
#include <gmock/gmock.h>

#include "engine/render/Damage.hpp"
#include "engine/render/Renderer.hpp"

namespace tovalune {

inline void PrintTo(const PixelRect& r, std::ostream* out) {
  *out << '[' << r.left << ", " << r.top << ", " << r.width << ", " << r.height << ']';
}

namespace test {
namespace {

constexpr PixelRect kAll{0, 0, 1000, 1000};

// The box reaches far beyond the screen, so a changed clear also shows that damage is cut to the
// screen.
DrawItem clear(Color color = kBlack) {
  return {.tint = color, .clears = true, .box = {-5000, -5000, 10000, 10000}};
}

// A quad of its own picture, drawn at the block.
DrawItem quad(std::uint64_t content, PixelRect at) {
  const auto x = static_cast<float>(at.left);
  const auto y = static_cast<float>(at.top);
  const auto right = static_cast<float>(at.left + at.width);
  const auto top = static_cast<float>(at.top + at.height);
  return {.content = content,
          .corners = {{{x, y}, {right, y}, {x, top}, {right, top}}},
          .blend = Blend::over,
          .box = at};
}

std::vector<PixelRect> changes(const std::vector<DrawItem>& before,
                               const std::vector<DrawItem>& now) {
  const Damage damage = damageBetween(before, now, kAll);
  // Copied out because the damage ends with this function.
  return {damage.blocks().begin(), damage.blocks().end()};
}

TEST(Damage, IsWhereItemsCameWentOrChanged) {
  const DrawItem back = quad(1, {0, 0, 1000, 1000});
  const DrawItem dog = quad(2, {100, 100, 10, 10});
  const DrawItem cat = quad(3, {500, 500, 10, 10});
  const DrawItem bird = quad(4, {800, 100, 10, 10});
  const std::vector before{clear(), back, dog, cat};
  EXPECT_THAT(changes(before, before), testing::IsEmpty());

  using testing::ElementsAre;
  EXPECT_THAT(changes(before, {clear(), back, dog, cat, bird}), ElementsAre(bird.box));
  // Without the dog the cat moves up one place in the list, and must still be recognised as
  // unchanged.
  EXPECT_THAT(changes(before, {clear(), back, cat}), ElementsAre(dog.box));
  DrawItem movedCat = cat;
  movedCat.corners[0].x += 1;
  movedCat.box = {100, 900, 10, 10};
  // Both places count: the old one has to show what was behind, the new one the cat.
  EXPECT_THAT(changes(before, {clear(), back, dog, movedCat}), ElementsAre(cat.box, movedCat.box));
  DrawItem repainted = back;
  // The corners stay the same, so only the content tells that this item differs.
  repainted.content = 9;
  EXPECT_THAT(changes(before, {clear(), repainted, dog, cat}), ElementsAre(kAll));
  EXPECT_THAT(changes(before, {clear(kWhite), back, dog, cat}), ElementsAre(kAll));
}

TEST(Damage, IsWhereTwoItemsChangedPlaces) {
  const DrawItem back = quad(1, {0, 0, 1000, 1000});
  const DrawItem dog = quad(2, {100, 100, 10, 10});
  const DrawItem cat = quad(3, {105, 105, 10, 10});
  // Only where the one that was on top lies do the pixels change.
  EXPECT_THAT(changes({clear(), back, dog, cat}, {clear(), back, cat, dog}),
              testing::ElementsAre(cat.box));
}

TEST(Damage, IsAllWithoutAFrameBeforeOrAClearFirst) {
  const std::vector now{clear(), quad(1, {0, 0, 10, 10})};
  EXPECT_THAT(changes({}, now), testing::ElementsAre(kAll));
  // Without a clear, what is seen depends on what was there before, so even two equal lists need
  // everything redrawn.
  const std::vector unclear{quad(1, {0, 0, 10, 10})};
  EXPECT_THAT(changes(unclear, unclear), testing::ElementsAre(kAll));
}

TEST(Damage, JoinsNearAndOverlappingBlocksAndKeepsFew) {
  Damage damage(kAll);
  // The first two blocks overlap and join to span 10 to 160. The third is cut at 1000, which
  // leaves 100 a side. The last touches neither of the first two, but lies inside their joined
  // block and so changes nothing.
  damage.add({10, 10, 100, 100});
  damage.add({60, 60, 100, 100});
  damage.add({900, 900, 200, 200});
  damage.add({115, 10, 10, 10});
  EXPECT_THAT(std::vector(damage.blocks().begin(), damage.blocks().end()),
              testing::ElementsAre(PixelRect{900, 900, 100, 100}, PixelRect{10, 10, 150, 150}));

  Damage many(kAll);
  // Spreads small blocks 50 apart across, in rows that jump about, so that few are close
  // neighbours.
  for (int i = 0; i < 20; ++i) many.add({i * 50, (i * 37) % 10 * 100, 5, 5});
  EXPECT_LE(std::ssize(many.blocks()), Damage::kMostBlocks);
  int pixels = 0;
  for (const PixelRect& a : many.blocks()) {
    pixels += a.width * a.height;
    for (const PixelRect& b : many.blocks()) {
      // Overlapping blocks would be drawn twice where they meet. As none do, the areas add up to
      // the exact number of pixels.
      EXPECT_TRUE(&a == &b || overlap(a, b).empty());
    }
  }
  EXPECT_EQ(many.pixels(), pixels);
}

}  // namespace
}  // namespace test
}  // namespace tovalune
