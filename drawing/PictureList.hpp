#pragma once

#include <optional>
#include <vector>

#include "drawing/PageScroller.hpp"
#include "engine/scene/Sprite.hpp"
#include "engine/scene/Timer.hpp"

namespace tovalune::drawing {

/// The book's pictures, six to a page, and on the last page the banner of the sibling app. It opens
/// on the page that it showed last. Points are in design units.
class PictureList {
 public:
  explicit PictureList(Node& scene);

  void moveToNext();
  void moveToPrev();

  void touchStart(Vec2 point) { scroller_.touchStart(point.x); }
  void touchMove(Vec2 point) { scroller_.touchMove(point.x); }
  /// Gives the number of the picture that was tapped, if one was.
  [[nodiscard]] std::optional<int> touchEnd(Vec2 point);
  void touchCancel() { scroller_.touchCancel(); }

  /// Where a thumbnail is on the screen when the list has come to rest.
  Vec2 thumbnailPosition(int picture) const;

  /// Hides a picture's thumbnail, and stands still until it is put back.
  void takeOut(int picture);
  void putBack(int picture);

  /// Changes to the saved thumbnail, if there is one that can be loaded.
  void reloadThumbnail(int picture);

 private:
  struct Entry {
    Sprite& frame;
    Sprite& thumbnail;
  };

  Entry addEntry(int picture);
  Sprite& addBanner();
  Sprite& thumbnail(int picture) const { return entries_.at(picture - 1).thumbnail; }

  void turn(int pages);
  void storePage() const;
  void scroll();
  static void moveCritterpaletteApp();

  PageScroller scroller_;
  Node& pictureLayer_;
  std::vector<Entry> entries_;
  Sprite& banner_;
  Timer eachFrame_{[this] { scroll(); }};
};

}  // namespace tovalune::drawing
