/*
 * Moves a row of pages by touch and by frame. The touch calls note the finger and the state, and
 * touchAnimated, once a frame, shifts listX_. A turn changes currentPage_ at once; listX_ then
 * eases after it until less than one unit is left, and snaps into place.
 */
#include "drawing/PageScroller.hpp"

#include <algorithm>
#include <cmath>

namespace tovalune::drawing {
namespace {

constexpr float kRubberBand = 0.33f;
constexpr float kTapWindow = 19;

}  // namespace

PageScroller::PageScroller(ScrollFeel feel, int page)
    : feel_(feel), currentPage_(std::clamp(page, 0, kLastPage)), listX_(listTargetX()) {}

void PageScroller::turn(int pages) {
  currentPage_ = std::clamp(currentPage_ + pages, 0, kLastPage);
  scrollState_ = State::easing;
}

void PageScroller::touchStart(float x) {
  if (isHeld()) return;
  dragX_ = dragPrevX_ = x;
  touchStartX_ = std::trunc(x);
  scrollState_ = State::touched;
}

void PageScroller::touchMove(float x) {
  dragX_ = x;
  if (scrollState_ == State::touched) scrollState_ = State::dragging;
}

PageScroller::Release PageScroller::touchEnd(float x) {
  if (!isHeld()) return Release::nothing;
  scrollState_ = State::easing;
  const float travel = std::trunc(x) - touchStartX_;
  // With a threshold of 140, a touch from 500 to 350 travels -150 and turns one page on.
  if (std::abs(travel) >= feel_.swipeThreshold) {
    turn(travel < 0 ? 1 : -1);
    return Release::swipe;
  }
  // A touch that stops the list 20 units or more from its page's place is not a tap.
  const bool onItsPage = std::abs(std::trunc(listTargetX() - listX_)) <= kTapWindow;
  return onItsPage ? Release::tap : Release::nothing;
}

void PageScroller::touchCancel() {
  if (isHeld()) scrollState_ = State::easing;
}

void PageScroller::touchAnimated() {
  if (scrollState_ == State::dragging) followFinger();
  if (scrollState_ == State::easing) setAnimate();
}

void PageScroller::followFinger() {
  const float moved = std::trunc(dragX_ - dragPrevX_);
  const bool beyondTheEnds = listX_ > 0 || listX_ <= -kLastPage * feel_.pageWidth;
  // Past an end the list lags behind: 30 units of finger move it 9.9.
  listX_ += beyondTheEnds ? moved * kRubberBand : moved;
  dragPrevX_ = dragX_;
}

void PageScroller::setAnimate() {
  listX_ += (listTargetX() - listX_) * feel_.snapEase;
  if (std::abs(listTargetX() - listX_) >= 1) return;
  listX_ = listTargetX();
  scrollState_ = State::idle;
}

}  // namespace tovalune::drawing
