/*
 * Stacks a picture's line art on its painting in one node and carries that node between thumbnail
 * and canvas. The constructor takes the saved painting, or a blank white square when none loads.
 * zoomIn grows the node and hides the painting once it has arrived; zoomOut shows it again before
 * shrinking. keep refreshes the painting from the canvas layer and tries to save it, and compose
 * draws both sprites into a separate image.
 */
#include "drawing/OpenPicture.hpp"

#include <fmt/core.h>

#include "drawing/Dimensions.hpp"
#include "drawing/SavedPaintings.hpp"
#include "drawing/Slide.hpp"
#include "engine/io/Assets.hpp"

namespace tovalune::drawing {
namespace {

std::string lineArtName(int picture) { return fmt::format("hiral_{:02}.png", picture); }

float canvasSide() { return kCanvasPlace.get().side; }

Sprite& addLineArt(Node& parent, int picture, Image lineArt) {
  lineArt.premultiply();
  return parent.add<Sprite>({.scale = canvasSide() / kLineArtSide},
                            lineArt.area().empty() ? Picture{} : Picture::of(lineArt),
                            lineArtName(picture));
}

Action zoomTo(float scale, Vec2 position) {
  return together(scaleTo(kZoomSeconds, scale), moveTo(kZoomSeconds, position));
}

}  // namespace

Image loadLineArt(int picture) {
  const std::string name = lineArtName(picture);
  std::optional<Image> image = assets().image(name);
  if (!image) return {};
  if (isLineArt(*image)) return std::move(*image);
  assets().reportUnusable(name);
  return {};
}

OpenPicture::OpenPicture(int pictureNumber, Image lineArt)
    : pictureNumber_(pictureNumber),
      painting_(addPainting()),
      lineArt_(addLineArt(*this, pictureNumber, std::move(lineArt))) {}

// Runs from the constructor's initialiser list, so it relies on the member order: pictureNumber_
// is already set, and beganBlank_ has already had its default, which would otherwise overwrite the
// true set here.
Sprite& OpenPicture::addPainting() {
  if (Picture saved = loadSavedPainting(pictureNumber_)) {
    return add<Sprite>({}, std::move(saved), savedPaintingName(pictureNumber_));
  }
  beganBlank_ = true;
  const int side = kCanvasPlace.get().side;
  return add<Sprite>({}, "whitebg.png", PixelRect{0, 0, side, side});
}

bool OpenPicture::keep(const RenderTarget& paintLayer) {
  // Shown before the save is tried, so zoomOut and compose have the new paint even when this
  // returns false.
  painting_.show(Picture::of(paintLayer.read()), savedPaintingName(pictureNumber_));
  // A whole painting that merely couldn't be read at the opening is not painted over.
  if (beganBlank_ && loadSavedPainting(pictureNumber_)) return false;
  if (!savePainting(pictureNumber_, paintLayer)) return false;
  beganBlank_ = false;
  return true;
}

void OpenPicture::zoomIn(std::function<void()> whenDone) {
  // Starts at thumbnail size, since zoomTo only sets where the scale ends.
  setScale(kThumbnailSide / canvasSide());
  run(sequence(zoomTo(1, kCanvasPlace.get().centre()),
               call([this] { painting_.setVisible(false); }), call(std::move(whenDone))));
}

void OpenPicture::zoomOut(Vec2 thumbnail, std::function<void()> whenDone) {
  painting_.setVisible(true);
  run(sequence(zoomTo(kThumbnailSide / canvasSide(), thumbnail), call(std::move(whenDone))));
}

std::unique_ptr<RenderTarget> OpenPicture::compose(int side) const {
  const Vec2 centre{side / 2.0f, side / 2.0f};
  Node layers;
  // The two pictures differ in size, so each is scaled by its own side to fill the square.
  layers.add<Sprite>({.position = centre, .scale = side / canvasSide()}, painting_.picture());
  layers.add<Sprite>({.position = centre, .scale = static_cast<float>(side) / kLineArtSide},
                     lineArt_.picture());
  auto composite = std::make_unique<RenderTarget>(side, side, kWhite);
  composite->paint(layers);
  return composite;
}

}  // namespace tovalune::drawing
