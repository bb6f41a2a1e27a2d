/*
 * Calls back once a press has stayed on the camera button for 2.5 seconds. startHold puts up an
 * overlay that fades in and starts the timer, and continueHold checks that the finger is still on
 * the button. Sliding off, lifting and cancelling all lead to endHold, which takes back both.
 */
#include "drawing/Camera.hpp"

#include "app/Layout.hpp"
#include "drawing/Depth.hpp"

namespace tovalune::drawing {
namespace {

constexpr ByPlatform<std::string_view> kButton{.pad = "btncamera2048.png",
                                               .phone = "btncamera.png"};
constexpr LayoutPoint kButtonPlace{40, 396, {{-16, 110}, {44, 0}, {16, 0}}};
constexpr ByPlatform<std::string_view> kOverlay{.pad = "capturetextpad1536.png",
                                                .phone = "capturetext640.png"};
constexpr float kOverlayFadeSeconds = 0.1f;
constexpr float kHoldSeconds = 2.5f;

}  // namespace

Camera::Camera(Node& scene, std::function<void()> onCapture)
    : scene_(scene),
      button_(
          scene.add<Sprite>({.z = depth::kButtons, .position = kButtonPlace.get()}, kButton.get())),
      capturePending_(std::move(onCapture)) {}

bool Camera::startHold(Vec2 point) {
  if (!button_.contains(point)) return false;
  overlay_.replace(scene_.add<Sprite>(
      {.z = depth::kCaptureOverlay, .position = kScreenCentre.get(), .opacity = 0},
      kOverlay.get()));
  overlay_->run(fadeIn(kOverlayFadeSeconds));
  capturePending_.restart(kHoldSeconds);
  return true;
}

void Camera::continueHold(Vec2 point) {
  // HDrawing passes on its moves whether or not a hold is under way, so endHold must work without
  // an overlay too.
  if (!button_.contains(point)) endHold();
}

void Camera::endHold() {
  overlay_.remove();
  capturePending_.cancel();
}

}  // namespace tovalune::drawing
