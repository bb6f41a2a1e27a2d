#pragma once

#include <string_view>

#include "app/GameStatus.hpp"
#include "app/Stored.hpp"
#include "drawing/Tools.hpp"

namespace tovalune::drawing {

/// The tool, dot size and crayon that the child has chosen. Each change is stored at once, and a
/// stored value that is out of range counts as the nearest one that isn't.
class Selection {
 public:
  Tool tool() const;
  std::string_view toolIcon() const;
  void nextTool();

  int dotParam() const;
  const DotSize& size() const { return dotSize(dotParam()); }
  void nextDotSize();

  int crayonIndex() const;
  const PaintColor& color() const { return kPaintColors.at(crayonIndex()); }
  void setColor(int crayonIndex) { crayonIndex_.set(crayonIndex); }

 private:
  GameStatus& status_ = GameStatus::sharedInstance();
  Stored<int> crayonIndex_{"zqcrayoncolor", 1};
};

}  // namespace tovalune::drawing
