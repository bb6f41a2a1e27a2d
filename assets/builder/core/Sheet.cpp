/*
 * Packs pictures into one texture, shelf by shelf, and describes where each one went. Places are
 * given out first, and the texture is then made just as large as they need. The pixels and the
 * property list both follow the same slots, so they agree.
 */
#include "assets/builder/core/Sheet.hpp"

#include <algorithm>
#include <vector>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/PlistWriter.hpp"

namespace tovalune::builder {

namespace {

constexpr int kLargestSide = 2048;
constexpr int kPadding = 4;

// Points into the frames given to packSheet and owns nothing.
struct Slot {
  const std::string* name;
  const Image* picture;
  int x = 0;
  int y = 0;
};

void paste(const Slot& slot, Image& texture) {
  for (int y = 0; y < slot.picture->height(); ++y) {
    std::copy_n(&slot.picture->at(0, y), slot.picture->width(), &texture.at(slot.x, slot.y + y));
  }
}

std::string describe(const std::vector<Slot>& slots, const std::string& textureName) {
  const PlistWriter plist;
  plist.root().addString("texture", textureName);
  PlistNode frames = plist.root().addDictionary("frames");
  for (const Slot& slot : slots) {
    // A 30 x 20 frame at (4, 4) becomes {{4,4},{30,20}}.
    frames.addString(*slot.name, fmt::format("{{{{{},{}}},{{{},{}}}}}", slot.x, slot.y,
                                             slot.picture->width(), slot.picture->height()));
  }
  return plist.text();
}

}  // namespace

Sheet packSheet(const FramePictures& frames, const std::string& textureName) {
  std::vector<Slot> slots;
  for (const auto& [name, picture] : frames) slots.push_back({&name, &picture});
  // With the tallest first, no later frame on a shelf is higher than its first. Equal heights keep
  // the map's name order.
  std::ranges::stable_sort(slots, std::greater(),
                           [](const Slot& slot) { return slot.picture->height(); });

  int width = 0;
  int height = 0;
  int x = kPadding;
  int y = kPadding;
  for (Slot& slot : slots) {
    // After a frame 1100 wide, x is 1108; another would need 1108 + 1100 + 4 = 2212, so it starts
    // a new shelf.
    if (x + slot.picture->width() + kPadding > kLargestSide) {
      x = kPadding;
      // This already includes the padding below the shelf above.
      y = height;
    }
    slot.x = x;
    slot.y = y;
    x += slot.picture->width() + kPadding;
    width = std::max(width, x);
    height = std::max(height, y + slot.picture->height() + kPadding);
  }
  if (std::max(width, height) > kLargestSide) {
    fail("the frames need {} x {} pixels, and {} a side is the most", width, height, kLargestSide);
  }

  Image texture(width, height);
  for (const Slot& slot : slots) paste(slot, texture);
  return {std::move(texture), describe(slots, textureName)};
}

}  // namespace tovalune::builder
