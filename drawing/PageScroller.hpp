#pragma once

namespace tovalune::drawing {

inline constexpr int kLastPage = 7;

struct ScrollFeel {
  int pageWidth;
  float snapEase;      ///< the share of the remaining way that one frame covers
  int swipeThreshold;  ///< the least travel that turns a page
};

/// Where the pages of the picture list lie as a finger drags them and as they ease to rest.
/// Positions are the finger's x in design units.
class PageScroller {
 public:
  /// What a lifted finger meant.
  enum class Release { nothing, swipe, tap };

  PageScroller(ScrollFeel feel, int page);

  int currentPage() const { return currentPage_; }
  /// The x of the first page's left edge: now, and once the list has come to rest.
  float listX() const { return listX_; }
  float listTargetX() const { return static_cast<float>(-currentPage_ * feel_.pageWidth); }

  /// Eases that many pages on, as far as there are any.
  void turn(int pages);

  void touchStart(float x);
  void touchMove(float x);
  Release touchEnd(float x);
  void touchCancel();

  /// One frame.
  void touchAnimated();

 private:
  enum class State { idle, touched, dragging, easing };

  bool isHeld() const { return scrollState_ == State::touched || scrollState_ == State::dragging; }
  void followFinger();
  void setAnimate();  // one step of easing

  ScrollFeel feel_;
  int currentPage_;
  float listX_;
  State scrollState_ = State::idle;
  float touchStartX_ = 0;
  float dragX_ = 0;
  float dragPrevX_ = 0;
};

}  // namespace tovalune::drawing
