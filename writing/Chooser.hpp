#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Sprite.hpp"

namespace tovalune::writing {

/// Tiles of which the child picks one: the kana of one script, or the numbers.
class Chooser final : public Node {
 public:
  /// A tile swells by `pulseAmount` when it is picked.
  Chooser(float tileScale, float pulseAmount) : tileScale_(tileScale), pulseAmount_(pulseAmount) {}

  void addTile(std::string_view frame, Vec2 position);

  /// The index of the tile at that point, if the chooser shows and has not been picked from yet.
  [[nodiscard]] std::optional<int> pick(Vec2 point);

  /// False from a pick until the chooser is opened again.
  bool chooserEnabled() const { return chooserEnabled_; }

  void open();

 private:
  float tileScale_;
  float pulseAmount_;
  std::vector<Sprite*> tiles_;
  bool chooserEnabled_ = true;
};

}  // namespace tovalune::writing
