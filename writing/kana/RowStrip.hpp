#pragma once

#include <string>
#include <vector>

#include "engine/scene/Label.hpp"
#include "engine/scene/Timer.hpp"
#include "writing/rules/Item.hpp"

namespace tovalune::writing {

/// The sheet frame of a kana's plain tile.
std::string tileFrame(Item kana);

/// The row to which a kana belongs, down the left edge, each tile with its reading.
class RowStrip final : public Node {
 public:
  explicit RowStrip(Item current);

  bool covers(Vec2 point) const { return entryAt(point) != nullptr; }

  /// The kana at that point, if there is one, swells and is spoken.
  void tap(Vec2 point);

  /// The current kana pulses for as long as the strip stays.
  void celebrate();

 private:
  struct Entry {
    int kanaNumber;
    float restScale;
    Sprite& tile;
    Label& label;
  };

  void addEntry(int kanaNumber);
  const Entry* entryAt(Vec2 point) const;
  void playSound3() const;

  Item current_;
  std::vector<Entry> entries_;
  int tileSoundNumber_ = 0;
  Timer speech_{[this] { playSound3(); }};
};

}  // namespace tovalune::writing
