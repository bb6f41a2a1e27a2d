/*
 * Draws textured quads through GL, gathering neighbours that share a texture, blend and filter
 * into one call. Between begin and end, quads are queued, and flush sends them when the state
 * changes, the batch is full or the pass ends. On a surface with a record, the same path stores
 * draw items instead, which redraw can later replay inside a single block. The batch relies on the
 * current texture, blend and sampling, so these may change only after a flush.
 */
#include "engine/render/Renderer.hpp"

#include <GLES2/gl2.h>

#include <algorithm>
#include <utility>

namespace tovalune {
namespace {

constexpr std::size_t kQuadsPerCall = 1024;
// Indices into Corners: bottom left, bottom right, top left, then top left, bottom right, top
// right. The two triangles share the diagonal.
constexpr std::array kCornersOfTwoTriangles{0, 1, 2, 2, 1, 3};

// These numbers are bound to the shader's attribute names before linking, so flush can use them
// without a lookup.
enum Attribute : GLuint { kPosition, kTexel, kTint };

constexpr const char* kVertexShader = R"(
  uniform vec4 projection;
  attribute vec2 position;
  attribute vec2 texel;
  attribute vec4 tint;
  varying vec2 pixelTexel;
  varying vec4 pixelTint;
  void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    pixelTexel = texel;
    pixelTint = tint;
  })";

// The bias picks the smallest mipmap that is no smaller than what is shown, which keeps it sharp.
constexpr const char* kFragmentShader = R"(
  #ifdef GL_FRAGMENT_PRECISION_HIGH
  precision highp float;
  #else
  precision mediump float;
  #endif
  uniform sampler2D picture;
  varying vec2 pixelTexel;
  varying vec4 pixelTint;
  void main() { gl_FragColor = texture2D(picture, pixelTexel, -0.5) * pixelTint; })";

void attachShader(GLuint program, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // The program keeps the attached shader alive until it is deleted itself.
  glDeleteShader(shader);
}

void useBlend(Blend blend) {
  (blend == Blend::replace ? glDisable : glEnable)(GL_BLEND);
  switch (blend) {
    case Blend::replace: return;
    // Colours are premultiplied, so the source is added whole and what lies beneath is scaled by 1
    // - alpha.
    case Blend::over: return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    case Blend::add: return glBlendFunc(GL_ONE, GL_ONE);
    // Fills only what the pixels beneath leave uncovered: an opaque source over alpha 0.25 adds
    // 0.75 of its colour, and over alpha 1 none.
    case Blend::saturate: return glBlendFunc(GL_SRC_ALPHA_SATURATE, GL_ONE);
  }
}

}  // namespace

Renderer::Renderer() : program_(glCreateProgram()) {
  attachShader(program_, GL_VERTEX_SHADER, kVertexShader);
  attachShader(program_, GL_FRAGMENT_SHADER, kFragmentShader);
  // Locations take effect at the next link, so they must be bound before it. The uniform's
  // location can be asked for only afterwards.
  glBindAttribLocation(program_, kPosition, "position");
  glBindAttribLocation(program_, kTexel, "texel");
  glBindAttribLocation(program_, kTint, "tint");
  glLinkProgram(program_);
  glUseProgram(program_);
  projectionUniform_ = glGetUniformLocation(program_, "projection");

  for (const Attribute attribute : {kPosition, kTexel, kTint}) glEnableVertexAttribArray(attribute);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_DITHER);
  vertices_.reserve(kQuadsPerCall * kCornersOfTwoTriangles.size());
}

Renderer::~Renderer() { glDeleteProgram(program_); }

// Quads still queued are not flushed here and would land on the new surface, so the pass before
// must have ended. A record is appended to: batchStart_ keeps the items already in it out of the
// first batch.
void Renderer::begin(const Surface& surface) {
  surface_ = surface;
  batchStart_ = surface.record != nullptr ? surface.record->size() : 0;
  const PixelRect& viewport = surface.viewport;
  glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
  glViewport(viewport.left, viewport.top, viewport.width, viewport.height);
  // A texture keeps its top row first, the window its bottom row.
  const float up = surface.framebuffer == 0 || surface.likeWindow ? 1 : -1;
  // Maps 0 to width onto -1 to 1, and the height likewise or flipped. At height 200, y = 50
  // becomes -0.5 in the window and 0.5 in a texture.
  glUniform4f(projectionUniform_, 2 / surface.size.width, 2 * up / surface.size.height, -1, -up);
  pixelsPerUnit_ = viewport.size().width / surface.size.width;
  drawCalls_ = 0;
}

void Renderer::end() { flush(); }

void Renderer::clear(Color premultiplied) {
  // Quads queued earlier must come before the clear, in the drawing as in the record.
  flush();
  if (surface_.record == nullptr) return fill(premultiplied);
  // It reaches beyond the viewport, to the whole framebuffer.
  constexpr int kEverywhere = 1 << 20;
  surface_.record->push_back(
      {.tint = premultiplied,
       .clears = true,
       .box = {-kEverywhere, -kEverywhere, 2 * kEverywhere, 2 * kEverywhere}});
  // Steps past the clear, so that it neither counts as a waiting quad nor takes the next batch's
  // sampling.
  batchStart_ = surface_.record->size();
}

// glClear ignores the viewport but obeys the scissor, which is how redraw clears just one block.
void Renderer::fill(Color premultiplied) {
  glClearColor(premultiplied.r / 255.0f, premultiplied.g / 255.0f, premultiplied.b / 255.0f,
               premultiplied.a / 255.0f);
  glClear(GL_COLOR_BUFFER_BIT);
  if (surface_.texture != nullptr) surface_.texture->contentChanged();
}

void Renderer::draw(const Picture& picture, const Transform& toSurface, const Ink& ink) {
  const auto [width, height] = picture.area.size();
  const Corners corners{toSurface({0, 0}), toSurface({width, 0}), toSurface({0, height}),
                        toSurface({width, height})};
  // Opposite corners coincide when the picture is scaled to nothing, and there is nothing to draw.
  if (corners.front() != corners.back()) queue(picture, corners, ink, samplingFor(toSurface));
}

void Renderer::draw(const Picture& picture, const Corners& corners, const Ink& ink) {
  // Free corners are not checked for a pixel-for-pixel fit. A nearest filter in the ink still
  // wins, because queue then ignores this.
  queue(picture, corners, ink, Sampling::linear);
}

// The cheapest that looks as smooth as any.
Sampling Renderer::samplingFor(const Transform& toSurface) const {
  const Vec2 across = toSurface.xAxis * pixelsPerUnit_;
  const Vec2 up = toSurface.yAxis * pixelsPerUnit_;
  const Vec2 corner = toSurface.origin * pixelsPerUnit_;
  // Unscaled, unrotated and on a whole pixel, each texel falls on exactly one pixel, so smoothing
  // would change nothing.
  const bool pixelForPixel = across == Vec2{1, 0} && up == Vec2{0, 1} &&
                             corner == Vec2{std::floor(corner.x), std::floor(corner.y)};
  if (pixelForPixel) return Sampling::nearest;
  // The longer axis decides, in pixels: a scale of 0.4 uses mipmaps at one pixel per unit, but at
  // two it comes to 0.8 and stays linear.
  return std::max(length(across), length(up)) < 0.5f ? Sampling::mipmaps : Sampling::linear;
}

void Renderer::queue(const Picture& picture, const Corners& corners, const Ink& ink,
                     Sampling needed) {
  if (!picture || ink.tint == kTransparent) return;
  // The same pixels for less work, and a software renderer can skip what lies under them.
  const bool covers = ink.blend == Blend::over && ink.tint.a == 255 && picture.texture->isOpaque();
  const Blend blend = covers ? Blend::replace : ink.blend;
  // The flush must come before the new state is stored, since it draws the waiting quads with the
  // old one. Sampling is no reason to split a batch.
  if (picture.texture.get() != texture_ || blend != blend_ || ink.filter != filter_ ||
      waiting() == kQuadsPerCall) {
    flush();
    texture_ = picture.texture.get();
    blend_ = blend;
    filter_ = ink.filter;
  }
  // The whole batch takes the greatest need among its quads, so the order of Sampling's values
  // matters. With a nearest filter it stays at the nearest that flush left.
  if (filter_ == Filter::linear) sampling_ = std::max(sampling_, needed);

  const auto [width, height] = texture_->area().size();
  const PixelRect& area = picture.area;
  // Texel coordinates run from 0 to 1 across the whole texture, with its top row at 0. A frame at
  // 64, 32 wide, in a texture 256 wide spans 0.25 to 0.375.
  const float left = area.left / width;
  const float right = (area.left + area.width) / width;
  const float top = area.top / height;
  const float bottom = (area.top + area.height) / height;
  const Corners texels{{{left, bottom}, {right, bottom}, {left, top}, {right, top}}};
  if (surface_.record == nullptr) return add(corners, texels, ink.tint);
  // Its sampling is the batch's, which is settled when the batch is flushed.
  surface_.record->push_back({.texture = texture_,
                              .content = texture_->content(),
                              .corners = corners,
                              .texels = texels,
                              .tint = ink.tint,
                              .blend = blend,
                              .box = boxOf(corners)});
}

void Renderer::add(const Corners& corners, const Corners& texels, Color tint) {
  for (const int corner : kCornersOfTwoTriangles) {
    vertices_.push_back({corners[corner], texels[corner], tint});
  }
}

// Rounded out, and then a pixel more, since rounding is not ours to know.
PixelRect Renderer::boxOf(const Corners& corners) const {
  const PixelRect& viewport = surface_.viewport;
  const float across = viewport.width / surface_.size.width;
  const float up = viewport.height / surface_.size.height;
  Vec2 low = corners[0];
  Vec2 high = corners[0];
  for (const Vec2 corner : corners) {
    low = {std::min(low.x, corner.x), std::min(low.y, corner.y)};
    high = {std::max(high.x, corner.x), std::max(high.y, corner.y)};
  }
  // Converting a float beyond int's range is undefined, hence the clamp. The box of a clear
  // reaches further than this limit, so it still covers such quads.
  const auto pixel = [](float at) { return static_cast<int>(std::clamp(at, -1e6f, 1e6f)); };
  // At two pixels per unit, x from 10.2 to 20.2 is 20.4 to 40.4, which becomes 19 to 42.
  const int left = pixel(std::floor(viewport.left + low.x * across)) - 1;
  const int right = pixel(std::ceil(viewport.left + high.x * across)) + 1;
  const int bottom = pixel(std::floor(viewport.top + low.y * up)) - 1;
  const int top = pixel(std::ceil(viewport.top + high.y * up)) + 1;
  return {left, bottom, right - left, top - bottom};
}

// Counts quads, not vertices, in both modes, so the limit splits batches alike when recording and
// when drawing.
std::size_t Renderer::waiting() const {
  if (surface_.record != nullptr) return surface_.record->size() - batchStart_;
  return vertices_.size() / kCornersOfTwoTriangles.size();
}

// Replays recorded items in order, confined to `block`. The current surface must not be recording,
// or flush would leave the vertices undrawn. The first flush lets quads queued earlier through
// before the scissor applies.
void Renderer::redraw(std::span<const DrawItem> items, PixelRect block) {
  flush();
  glEnable(GL_SCISSOR_TEST);
  glScissor(block.left, block.top, block.width, block.height);
  for (const DrawItem& item : items) {
    if (overlap(item.box, block).empty()) continue;
    if (item.clears) {
      // Otherwise quads from before the clear would be drawn on top of it.
      flush();
      fill(item.tint);
      continue;
    }
    // Unlike in queue, sampling splits batches here: with some items skipped, taking the greatest
    // need could differ from what was recorded.
    if (item.texture != texture_ || item.blend != blend_ || item.sampling != sampling_ ||
        waiting() == kQuadsPerCall) {
      flush();
      texture_ = item.texture;
      blend_ = item.blend;
    }
    // Set after the flush, which resets it to nearest.
    sampling_ = item.sampling;
    add(item.corners, item.texels, item.tint);
  }
  // The last quads must go out while the scissor is on, or they would spill beyond the block.
  flush();
  glDisable(GL_SCISSOR_TEST);
}

// Queued quads are drawn first, so the image includes them. Rows arrive in GL's order, from the
// framebuffer's row 0 up, and four-byte pixels need no padding under GL's default alignment.
Image Renderer::read(PixelRect block) {
  flush();
  Image image(block.width, block.height);
  glReadPixels(block.left, block.top, block.width, block.height, GL_RGBA, GL_UNSIGNED_BYTE,
               image.pixels().data());
  return image;
}

void Renderer::flush() {
  if (surface_.record != nullptr) {
    auto& record = *surface_.record;
    // Only now is the batch's sampling known: if its quads needed nearest, linear and nearest, all
    // three are recorded as linear.
    for (std::size_t i = batchStart_; i < record.size(); ++i) record[i].sampling = sampling_;
    batchStart_ = record.size();
    sampling_ = Sampling::nearest;
    return;
  }
  if (vertices_.empty()) return;
  texture_->bind(std::exchange(sampling_, Sampling::nearest));
  useBlend(blend_);
  // GL reads these vertices from our memory during the draw call, so they may be cleared only
  // after it. The pointers are set each time, as the vector's storage can move when it grows.
  const Vertex& first = vertices_.front();
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.position);
  glVertexAttribPointer(kTexel, 2, GL_FLOAT, GL_FALSE, sizeof first, &first.texel);
  // GL_TRUE scales the tint's bytes from 0 to 255 down to 0 to 1.
  glVertexAttribPointer(kTint, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof first, &first.tint);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
  vertices_.clear();
  ++drawCalls_;
  if (surface_.texture != nullptr) surface_.texture->contentChanged();
}

}  // namespace tovalune
