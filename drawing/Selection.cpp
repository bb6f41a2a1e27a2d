/*
 * Reads and steps the stored choices. The getters clamp without writing back, and the steps start
 * from the clamped value, so a bad stored number is replaced only by the next step.
 */
#include "drawing/Selection.hpp"

#include <algorithm>
#include <array>

namespace tovalune::drawing {
namespace {

constexpr std::array<std::string_view, 3> kToolIcons{"brush.png", "crayon.png", "spray.png"};
constexpr int kToolCount = kToolIcons.size();
constexpr int kDotSizeCount = kDotSizes.size();

}  // namespace

Tool Selection::tool() const { return Tool{std::clamp(status_.drawTool.get(), 1, kToolCount)}; }

std::string_view Selection::toolIcon() const { return kToolIcons.at(static_cast<int>(tool()) - 1); }

// Wraps after the last tool: 2 % 3 + 1 = 3, then 3 % 3 + 1 = 1.
void Selection::nextTool() { status_.drawTool.set(static_cast<int>(tool()) % kToolCount + 1); }

int Selection::dotParam() const { return std::clamp(status_.dotParam.get(), 1, kDotSizeCount); }

void Selection::nextDotSize() { status_.dotParam.set(dotParam() % kDotSizeCount + 1); }

int Selection::crayonIndex() const { return std::clamp(crayonIndex_.get(), 0, kCrayonCount - 1); }

}  // namespace tovalune::drawing
