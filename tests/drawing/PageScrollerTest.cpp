/*
 * Drives a PageScroller with scripted touches, where each touchAnimated call stands for one frame.
 * The tests compare what a release is taken for, the page it leads to and the list's offset, which
 * at rest is minus the page times the page width.
 */
#include <gtest/gtest.h>

#include "drawing/PageScroller.hpp"

namespace tovalune::drawing {
namespace {

using Release = PageScroller::Release;

constexpr ScrollFeel kFeel{.pageWidth = 1000, .snapEase = 0.15f, .swipeThreshold = 140};

Release drag(PageScroller& scroller, float travel) {
  scroller.touchStart(500);
  scroller.touchMove(500 + travel);
  scroller.touchAnimated();
  return scroller.touchEnd(500 + travel);
}

void settle(PageScroller& scroller) {
  // Easing by 0.15 a frame leaves about 0.06 of 1000 after 60 frames, so exact comparisons of
  // listX need the scroller to land on the page itself.
  for (int frame = 0; frame < 60; ++frame) scroller.touchAnimated();
}

TEST(PageScroller, TellsTapsFromDragsAndSwipes) {
  const struct {
    int page;
    float travel;
    Release release;
    int pageAfter;
  } cases[] = {
      {3, 0, Release::tap, 3},       {3, -19, Release::tap, 3},   {3, 20, Release::nothing, 3},
      {3, 139, Release::nothing, 3}, {3, 140, Release::swipe, 2}, {3, -140, Release::swipe, 4},
      {3, -2500, Release::swipe, 4}, {0, 300, Release::swipe, 0}, {7, -300, Release::swipe, 7},
  };
  for (const auto& [page, travel, release, pageAfter] : cases) {
    SCOPED_TRACE(travel);
    PageScroller scroller(kFeel, page);
    EXPECT_EQ(drag(scroller, travel), release);
    settle(scroller);
    EXPECT_EQ(scroller.currentPage(), pageAfter);
    EXPECT_EQ(scroller.listX(), -1000 * pageAfter);
  }
}

TEST(PageScroller, DropsFractionsAndResistsBeyondTheEnds) {
  PageScroller scroller(kFeel, 0);
  scroller.touchStart(0);
  for (const float x : {0.9f, 1.8f, 11.9f, 112.0f}) {
    scroller.touchMove(x);
    scroller.touchAnimated();
  }
  // The steps 0.9, 0.9, 10.1 and 100.1 are cut to 0, 0, 10 and 100, and the last, made beyond the
  // first page, counts for 33.
  EXPECT_FLOAT_EQ(scroller.listX(), 10 + 33);
}

TEST(PageScroller, AFingerStopsTheEasingUntilItIsLiftedOrCancelled) {
  PageScroller scroller(kFeel, 0);
  scroller.turn(1);
  scroller.touchAnimated();
  scroller.touchStart(500);
  settle(scroller);
  EXPECT_FLOAT_EQ(scroller.listX(), -150);
  // The finger didn't travel, yet this is no tap, because it caught a moving list.
  EXPECT_EQ(scroller.touchEnd(500), Release::nothing);

  scroller.touchStart(500);
  scroller.touchCancel();
  settle(scroller);
  EXPECT_EQ(scroller.listX(), -1000);
  EXPECT_EQ(scroller.touchEnd(500), Release::nothing);
}

}  // namespace
}  // namespace tovalune::drawing
