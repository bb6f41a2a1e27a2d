/*
 * Draws the change between two scenes in two passes. The first renders one scene into face_, and
 * the second puts that picture on the screen as a turning card, as shrinking tiles or dimmed. The
 * card and the dimming swap scenes halfway, when nothing of the face can be seen, while the tiles
 * keep the old scene and uncover the new one beneath.
 */
#include "engine/scene/Transition.hpp"

#include <algorithm>
#include <numbers>

#include "engine/scene/Scheduler.hpp"

namespace tovalune {
namespace {

constexpr int kColumns = 16;
constexpr int kRows = 12;

// The share of a tile fade during which any one tile is shrinking.
constexpr float kTileShare = 0.35f;

// How far the eye is from a flipping scene, in scene heights.
constexpr float kEyeDistance = 2.0f;

// Cuts the face into a grid and draws each tile with its corners moved by
// `warp(corner, tile's centre)`.
template <class Warp>
void drawGrid(Renderer& renderer, const Picture& face, Warp warp) {
  const int width = face.area.width;
  const int height = face.area.height;
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // Both edges are rounded by the same formula, so neighbours meet without gaps even if the
      // size doesn't divide evenly. At width 100, columns 2 and 3 span 12 to 18 and 18 to 25.
      PixelRect tile{column * width / kColumns, row * height / kRows};
      tile.width = (column + 1) * width / kColumns - tile.left;
      tile.height = (row + 1) * height / kRows - tile.top;

      // Tiles count rows from the top, while drawing has y rising from the bottom.
      const Rect box{static_cast<float>(tile.left),
                     static_cast<float>(height - tile.top - tile.height), tile.size().width,
                     tile.size().height};
      Corners corners{{{box.left(), box.bottom()},
                       {box.right(), box.bottom()},
                       {box.left(), box.top()},
                       {box.right(), box.top()}}};
      for (Vec2& corner : corners) corner = warp(corner, box.centre());
      renderer.draw(face.cut(tile), corners);
    }
  }
}

}  // namespace

Transition::Transition(TransitionStyle style, float seconds, std::unique_ptr<Node> outgoing,
                       Size design)
    : style_(style),
      duration_(seconds),
      outgoing_(std::move(outgoing)),
      face_(static_cast<int>(design.width), static_cast<int>(design.height)) {}

bool Transition::isOver() const { return hasPassed(duration_, elapsed_); }

void Transition::draw(Renderer& renderer, const Surface& screen, const Node& incoming) const {
  // A duration of 0 is over from the start, so it never reaches the division.
  const float progress = isOver() ? 1 : static_cast<float>(elapsed_ / duration_);
  const bool tiled =
      style_ == TransitionStyle::tilesToTopRight || style_ == TransitionStyle::tilesToBottomLeft;

  renderer.begin(face_.surface());
  renderer.clear(kBlack);
  (tiled || progress < 0.5f ? *outgoing_ : incoming).visit(renderer);
  renderer.end();

  renderer.begin(screen);
  renderer.clear(kBlack);
  if (tiled) {
    incoming.visit(renderer);
    drawTiles(renderer, progress);
  } else if (style_ == TransitionStyle::verticalFlip) {
    drawFlip(renderer, progress);
  } else {
    drawDimmed(renderer, progress);
  }
  renderer.end();
}

// The tilt runs from 0 to a quarter turn, jumps to minus a quarter turn as the scenes swap, and
// returns to 0. Both sides of the jump are edge-on, which hides it.
void Transition::drawFlip(Renderer& renderer, float progress) const {
  const Size size = face_.picture().area.size();
  const Vec2 middle{size.width / 2, size.height / 2};
  const float eye = kEyeDistance * size.height;
  // The back comes into view half a turn behind the front.
  const float tilt = std::numbers::pi_v<float> * (progress < 0.5f ? progress : progress - 1);
  drawGrid(renderer, face_.picture(), [&](Vec2 corner, Vec2 /*centre*/) {
    const Vec2 flat = corner - middle;
    const float depth = flat.y * std::sin(tilt);
    // Perspective: what lies deeper is drawn nearer the middle. At height 600 the eye is at 1200,
    // so a point at depth 300 shrinks to 1200 / 1500, or 0.8. Depth stays within half the height,
    // so the divisor is positive.
    return middle + Vec2{flat.x, flat.y * std::cos(tilt)} * (eye / (eye + depth));
  });
}

void Transition::drawTiles(Renderer& renderer, float progress) const {
  const Size size = face_.picture().area.size();
  drawGrid(renderer, face_.picture(), [&](Vec2 corner, Vec2 centre) {
    // The tile's place along the diagonal, near 0 at the bottom left and near 1 at the top right;
    // it decides when the tile's turn comes.
    const float toTopRight = (centre.x / size.width + centre.y / size.height) / 2;
    const float turn = style_ == TransitionStyle::tilesToTopRight ? toTopRight : 1 - toTopRight;
    // Starts are spread over the time left beside one tile's share, so the last tile still
    // finishes by 1. A tile with turn 0.5 shrinks from progress 0.325 to 0.675, ending as a point
    // at its centre.
    const float gone = (progress - turn * (1 - kTileShare)) / kTileShare;
    return lerp(corner, centre, std::clamp(gone, 0.0f, 1.0f));
  });
}

void Transition::drawDimmed(Renderer& renderer, float progress) const {
  // Falls from 255 to 0 at the halfway swap and rises again: progress 0.25 and 0.75 both give 128.
  const auto light = static_cast<std::uint8_t>(std::lround(255 * std::abs(1 - 2 * progress)));
  renderer.draw(face_.picture(), Transform{}, {.tint = {light, light, light}});
}

}  // namespace tovalune
