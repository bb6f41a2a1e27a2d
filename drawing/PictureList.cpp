/*
 * Lays out the pictures as framed thumbnails on one wide layer, and scrolls that layer sideways to
 * show a page. Touches go to the scroller; a timer asks it for a new position each frame and moves
 * the layer there. When a finger lifts, the scroller tells a swipe from a tap, and a tap is then
 * matched against the frames and the banner. The current page is stored whenever it may have
 * turned, so the next list opens on it. While a picture is taken out, the timer is stopped and the
 * layer stays where it is.
 */
#include "drawing/PictureList.hpp"

#include <fmt/core.h>

#include "app/GameStatus.hpp"
#include "app/Layout.hpp"
#include "app/Sound.hpp"
#include "app/content/Kana.hpp"
#include "app/host/Host.hpp"
#include "app/shared/Motions.hpp"
#include "drawing/Depth.hpp"
#include "drawing/SavedPaintings.hpp"
#include "engine/render/Pictures.hpp"
#include "engine/scene/Label.hpp"

namespace tovalune::drawing {
namespace {

constexpr ByEachPlatform<ScrollFeel> kScrollFeel{
    .pad = {.pageWidth = 1024, .snapEase = 0.18f, .swipeThreshold = 140},
    .phone1136 = {.pageWidth = 1136, .snapEase = 0.15f, .swipeThreshold = 140},
    .phone1024 = {.pageWidth = 1024, .snapEase = 0.15f, .swipeThreshold = 130},
    .phone960 = {.pageWidth = 960, .snapEase = 0.15f, .swipeThreshold = 120},
};

/// Lengths are those of the layout grid.
struct PageLayout {
  std::string_view frame;
  std::array<float, 2> rowY;
  float thumbOffsetY;
  float labelOffsetY;
};

constexpr ByPlatform<PageLayout> kPageLayout{.pad = {"frame2048.png", {240, 90}, 2, 72},
                                             .phone = {"frame.png", {230, 90}, 4, 70}};
constexpr int kColumns = 3;
constexpr int kPicturesPerPage = 6;
constexpr float kFirstColumnX = 106;
constexpr float kColumnStep = 134;

constexpr TextStyle kWordStyle{.font = "Arial Rounded MT Bold", .size = 40};
constexpr int kWordOpacity = 100;

/// As shares of the last page's width and height.
constexpr ByEachPlatform<Vec2> kBannerPlace{.pad = {0.625f, 0.3f},
                                            .phone1136 = {0.61f, 0.25f},
                                            .phone1024 = {0.625f, 0.25f},
                                            .phone960 = {0.625f, 0.25f}};
constexpr float kBannerScale = 0.6f;

enum Z { kFrameZ, kThumbnailZ, kWordZ, kBannerZ };

// The list writes the long vowel of the cake with a plain hyphen.
std::string_view wordOf(int picture) {
  constexpr int kCake = 9;
  return picture == kCake ? "け-き" : kana(picture).word;
}

}  // namespace

// The scroller is set up first, from the stored page, because the layer starts at its listX. The
// layer in turn has to exist before the banner and the entries are added to it.
PictureList::PictureList(Node& scene)
    : scroller_(kScrollFeel.get(), GameStatus::sharedInstance().drawPage.get()),
      pictureLayer_(scene.add({.z = depth::kPictureList, .position = {scroller_.listX(), 0}})),
      banner_(addBanner()) {
  restoreSavedFlags();
  // Pictures are numbered from 1 and entries from 0, hence the picture - 1 in every lookup.
  for (int picture = 1; picture <= kKanaCount; ++picture) entries_.push_back(addEntry(picture));
  eachFrame_.everyFrame();
}

PictureList::Entry PictureList::addEntry(int picture) {
  const PageLayout& layout = kPageLayout.get();
  // Picture 9, for example, has page 8 / 6 = 1 and slot 8 % 6 = 2, so it stands in the third
  // column of the upper row on the second page, at x = 106 + 2 * 134 = 374 in the layout grid.
  const int page = (picture - 1) / kPicturesPerPage;
  const int slot = (picture - 1) % kPicturesPerPage;
  // The page's shift is added after the conversion, because pageWidth is in design units and not
  // in those of the layout grid.
  const auto below = [&](float offset) {
    const Vec2 onPage = uccp(kFirstColumnX + slot % kColumns * kColumnStep,
                             layout.rowY.at(slot / kColumns) - offset);
    return onPage + Vec2{static_cast<float>(page * kScrollFeel.get().pageWidth), 0};
  };

  // A saved thumbnail takes the place of the picture's stock image, and the name is chosen to
  // match whichever is shown.
  Picture shown = loadSavedThumbnail(picture);
  const std::string name =
      shown ? savedThumbnailName(picture) : fmt::format("lf_{:02}.png", picture);
  if (!shown) shown = pictures().find(name);

  pictureLayer_.add<Label>(
      {.z = kWordZ, .position = below(layout.labelOffsetY), .opacity = kWordOpacity},
      wordOf(picture), kWordStyle);
  return {pictureLayer_.add<Sprite>({.z = kFrameZ, .position = below(0)}, layout.frame),
          pictureLayer_.add<Sprite>({.z = kThumbnailZ, .position = below(layout.thumbOffsetY)},
                                    shown, name)};
}

Sprite& PictureList::addBanner() {
  const Vec2 share = kBannerPlace.get();
  const Size page = kDesignArea.get().size();
  // The share counts from the left edge of the last page: 0.625 puts the banner 7.625 page widths
  // along the layer.
  const Vec2 position{(kLastPage + share.x) * page.width, share.y * page.height};
  Sprite& banner = pictureLayer_.add<Sprite>(
      {.z = kBannerZ, .position = position, .scale = kBannerScale}, "adbanner.png");
  banner.run(wobble(0.4f, kBannerScale, 0.605f));
  return banner;
}

void PictureList::moveToNext() {
  playEffect("nextbutton.mp3");
  turn(1);
}

void PictureList::moveToPrev() {
  playEffect("prebutton.mp3");
  turn(-1);
}

std::optional<int> PictureList::touchEnd(Vec2 point) {
  const PageScroller::Release release = scroller_.touchEnd(point.x);
  // On a swipe the scroller has already turned the page itself, without passing through turn, so
  // the new page is stored here.
  if (release == PageScroller::Release::swipe) storePage();
  if (release != PageScroller::Release::tap) return std::nullopt;

  for (int picture = 1; picture <= kKanaCount; ++picture) {
    // The whole frame takes the tap, not just the thumbnail. Frames come before the banner, so a
    // point on both opens the picture.
    if (entries_[picture - 1].frame.contains(point)) return picture;
  }
  if (banner_.contains(point)) {
    playButtonSound();
    moveCritterpaletteApp();
  }
  return std::nullopt;
}

Vec2 PictureList::thumbnailPosition(int picture) const {
  // Adds the layer's resting x, not its present one, as the list may still be easing when this is
  // asked. The thumbnail's own position is relative to the layer.
  return thumbnail(picture).position() + Vec2{scroller_.listTargetX(), 0};
}

void PictureList::takeOut(int picture) {
  thumbnail(picture).setVisible(false);
  // Stops the scrolling too: touches may still change the scroller's state, but the layer does not
  // follow until putBack starts the timer again.
  eachFrame_.cancel();
}

void PictureList::putBack(int picture) {
  thumbnail(picture).setVisible(true);
  eachFrame_.everyFrame();
}

void PictureList::reloadThumbnail(int picture) {
  // If nothing can be loaded, the thumbnail keeps the picture it has.
  if (Picture saved = loadSavedThumbnail(picture)) {
    thumbnail(picture).show(std::move(saved), savedThumbnailName(picture));
  }
}

void PictureList::turn(int pages) {
  scroller_.turn(pages);
  // Stored at once, while the list is still easing, so the page is kept even if the scene closes
  // before it comes to rest.
  storePage();
}

void PictureList::storePage() const {
  GameStatus::sharedInstance().drawPage.set(scroller_.currentPage());
}

void PictureList::scroll() {
  scroller_.touchAnimated();
  pictureLayer_.setPosition({scroller_.listX(), 0});
}

void PictureList::moveCritterpaletteApp() {
  playButtonSound();
  host().showCritterpalette();
}

}  // namespace tovalune::drawing
