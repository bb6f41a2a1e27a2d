/*
 * Lays out the buttons for the list and for the open picture, and moves the two groups in opposite
 * senses as a picture opens or closes. Taps go straight to the handlers; the toolbar itself
 * changes no selection. After a change of tool, size or colour the owner must call showSelection,
 * which redraws both markers from the selection. A slide leaves all the buttons disabled, so the
 * owner must enable the right group once it is over.
 */
#include "drawing/Toolbar.hpp"

#include <algorithm>

#include "app/shared/Buttons.hpp"
#include "drawing/Depth.hpp"
#include "drawing/StampShapes.hpp"

namespace tovalune::drawing {
namespace {

struct ButtonLook {
  ByPlatform<ButtonFaces> faces;
  ByEachPlatform<float> scale;
  LayoutPoint place;
};

constexpr ByEachPlatform<float> kArrowScale{
    .pad = 0.85f, .phone1136 = 1, .phone1024 = 1, .phone960 = 0.8f};

// The pad and the phones share one pair of faces here, so just the scale and the place differ
// between them.
constexpr ButtonLook toolButton(ButtonFaces faces, LayoutPoint place) {
  return {{faces, faces},
          {.pad = 0.5f, .phone1136 = 0.65f, .phone1024 = 0.65f, .phone960 = 0.625f},
          place};
}

constexpr LayoutPoint kHome{26, 294, {{12, 116}, {44, 0}, {16, 0}}};
constexpr ButtonLook kNext{{.pad = {"btnnext2048.png", "btnnextdown2048.png"},
                            .phone = {"btnnext960.png", "btnnextdown960.png"}},
                           kArrowScale,
                           {456, 160, {{52, 64}, {132, 0}, {48, 0}}}};
constexpr ButtonLook kPrev{{.pad = {"btnprev2048.png", "btnprevdown2048.png"},
                            .phone = {"btnprev960.png", "btnprevdown960.png"}},
                           kArrowScale,
                           {24, 160, {{12, 64}, {44, 0}, {16, 0}}}};
constexpr ButtonLook kCheck = toolButton({"btncheck2048.png", "btncheckdown2048.png"},
                                         {420, 422, {{88, 134}, {126, 0}, {46, 0}}});
constexpr ButtonLook kEraser = toolButton({"btneraser2048.png", "btneraserdown2048.png"},
                                          {461, 422, {{71, 134}, {152, 0}, {52, 0}}});
constexpr ButtonLook kSize = toolButton({"btnsize2048.png", "btnsizedown2048.png"},
                                        {420, 376, {{88, 140}, {126, -2}, {46, -2}}});
constexpr ButtonLook kTool = toolButton({"btntool2048.png", "btntooldown2048.png"},
                                        {461, 376, {{71, 140}, {152, -2}, {52, -2}}});

constexpr float kToolIconScale = 0.5f;
constexpr Vec2 kNextSlide = layoutVector(100, 0);

Button& addButton(Menu& menu, const ButtonLook& look, std::function<void()> onTap) {
  return addButton(menu, look.faces.get(),
                   {.position = look.place.get(), .scale = look.scale.get()}, std::move(onTap));
}

// Starts with an empty picture at the button's position. It is a child of the scene, not of the
// button, so it has to be moved along with it.
Sprite& addMarker(Node& scene, const Button& button, float scale) {
  return scene.add<Sprite>({.z = depth::kMarkers, .position = button.position(), .scale = scale},
                           Picture{});
}

}  // namespace

// The markers read the positions of sizeButton_ and toolButton_, so those two members must stay
// declared before them. The toolbar holds mere references to its buttons and sprites, and mustn't
// be used once they are gone.
Toolbar::Toolbar(Node& scene, Menu& menu, const Selection& selection, Handlers handlers)
    : selection_(selection),
      homeButton_(addRoundButton(menu, kHomeButton, kHome, std::move(handlers.home))),
      nextButton_(addButton(menu, kNext, std::move(handlers.next))),
      prevButton_(addButton(menu, kPrev, std::move(handlers.prev))),
      checkButton_(addButton(menu, kCheck, std::move(handlers.check))),
      eraserButton_(addButton(menu, kEraser, std::move(handlers.eraser))),
      sizeButton_(addButton(menu, kSize, std::move(handlers.size))),
      toolButton_(addButton(menu, kTool, std::move(handlers.tool))),
      sizePreview_(addMarker(scene, sizeButton_, 1)),
      toolIcon_(addMarker(scene, toolButton_, kToolIconScale)) {
  showSelection();
  enableListButtons();
}

void Toolbar::showSelection() {
  setMenuDot();
  toolIcon_.show(selection_.toolIcon());
}

void Toolbar::slide(Slide slide) {
  setEnabled(false, false);
  // The list's buttons take the negated distances, so they leave while the tools arrive: home
  // moves by 120 where the tools move by -120, and next and prev part sideways. The moves are
  // relative, so slides in and out must alternate; two alike in a row would carry everything twice
  // as far.
  homeButton_.run(sliding(slide, -kToolSlide));
  nextButton_.run(sliding(slide, kNextSlide));
  prevButton_.run(sliding(slide, -kNextSlide));
  // The markers move by the same distance and for the same time as their buttons, which keeps them
  // on top of them.
  for (Sprite* tool : std::initializer_list<Sprite*>{&checkButton_, &eraserButton_, &sizeButton_,
                                                     &toolButton_, &sizePreview_, &toolIcon_}) {
    tool->run(sliding(slide, kToolSlide));
  }
}

// Buttons beyond the screen's edge are disabled too, since a touch in the bars could reach them.
void Toolbar::setEnabled(bool list, bool tools) {
  for (Button* button : {&homeButton_, &nextButton_, &prevButton_}) button->setEnabled(list);
  for (Button* button : {&checkButton_, &eraserButton_, &sizeButton_, &toolButton_}) {
    button->setEnabled(tools);
  }
}

void Toolbar::setMenuDot() {
  const int radius = selection_.size().previewRadius;
  const Color color = selection_.color().pixel();
  // The side must match that of discOf, which gives one value for each pixel: radius 10 makes 21 ×
  // 21, so 441 of each. This is the preview's radius, smaller than the one that is painted with.
  Image disc(2 * radius + 1, 2 * radius + 1);
  std::ranges::transform(discOf(radius), disc.pixels().begin(), [color](std::uint8_t inside) {
    return inside != 0 ? color : kTransparent;
  });
  sizePreview_.show(Picture::of(disc));
}

}  // namespace tovalune::drawing
