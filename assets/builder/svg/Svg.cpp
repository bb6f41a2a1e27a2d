/*
 * Parses an SVG text with librsvg, draws it on a cairo surface and copies the pixels into an
 * Image. The constructor fixes the drawing's size, and `render` scales from that size to the area
 * asked for.
 */
#include "assets/builder/svg/Svg.hpp"

#include <librsvg/rsvg.h>

#include "assets/builder/core/Fail.hpp"

namespace tovalune::builder {

namespace {

// Takes over the error, which is freed as `fail` throws.
[[noreturn]] void failWith(GError* error) {
  const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
  fail("bad SVG: {}", error->message);
}

Size sizeOf(RsvgHandle* handle) {
  gboolean hasViewBox = FALSE;
  RsvgRectangle box{};
  rsvg_handle_get_intrinsic_dimensions(handle, nullptr, nullptr, nullptr, nullptr, &hasViewBox,
                                       &box);
  // The viewBox comes first, as it sets the units in which the content is drawn; the size in
  // pixels serves only without one.
  if (!hasViewBox && !rsvg_handle_get_intrinsic_size_in_pixels(handle, &box.width, &box.height)) {
    fail("the drawing has neither a viewBox nor a size");
  }
  return {static_cast<float>(box.width), static_cast<float>(box.height)};
}

Image toImage(cairo_surface_t* surface) {
  // Cairo may still hold back drawing, so it must be flushed before its memory is read.
  cairo_surface_flush(surface);
  Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
  for (int y = 0; y < image.height(); ++y) {
    // Rows are found by the stride, which may be longer than the pixels need.
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
    for (int x = 0; x < image.width(); ++x) {
      const auto channel = [&](int shift) { return static_cast<std::uint8_t>(row[x] >> shift); };
      // A pixel is one 32-bit number with alpha on top, whatever the byte order: 0xFF336699 gives
      // red 51, green 102, blue 153 and alpha 255. Cairo stores colours multiplied by alpha, which
      // changes nothing at 255.
      const Color pixel{channel(16), channel(8), channel(0), channel(24)};
      image.at(x, y) = pixel.a == 255 ? pixel : unpremultiplied(pixel);
    }
  }
  return image;
}

}  // namespace

Svg::Svg(std::string_view text) : handle_(nullptr, g_object_unref) {
  GError* error = nullptr;
  handle_.reset(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(text.data()), text.size(), &error));
  if (!handle_) failWith(error);
  size_ = sizeOf(RSVG_HANDLE(handle_.get()));
}

Image Svg::render(int width, int height) const {
  return render(width, height, {0, 0, static_cast<float>(width), static_cast<float>(height)});
}

Image Svg::render(int width, int height, const Rect& area) const {
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(surface.get()),
                                                                  cairo_destroy);
  // Moving before scaling keeps `area.x` and `area.y` in pixels. For a drawing 100 wide in an area
  // at 20 that is 50 wide, the right edge lands at 20 + 100 * 0.5 = 70.
  cairo_translate(canvas.get(), area.x, area.y);
  cairo_scale(canvas.get(), double{area.width} / size_.width, double{area.height} / size_.height);

  // The viewport has the drawing's own proportions, so librsvg adds no margins and the scale above
  // does all the stretching.
  const RsvgRectangle viewport{0, 0, size_.width, size_.height};
  GError* error = nullptr;
  if (!rsvg_handle_render_document(RSVG_HANDLE(handle_.get()), canvas.get(), &viewport, &error)) {
    failWith(error);
  }
  return toImage(surface.get());
}

}  // namespace tovalune::builder
