/*
 * Converts between PNG files and RGBA pixels, and between plain and premultiplied alpha.
 * `decodePng` turns to libpng only if `decodePlainPng` gives nothing. In both directions libpng's
 * work runs inside `attempt`, which makes a failure an ordinary false, while `PngReader` and
 * `PngWriter` release its structures on every way out.
 */
#include "engine/io/Image.hpp"

#include <png.h>

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdint>

namespace tovalune {
namespace {

// Checked as the header is read, before the pixels are allocated. At four bytes each they take at
// most 8192 * 8192 * 4 bytes, or 256 MiB.
constexpr int kLargestSide = 8192;

// libpng reports an error by a long jump. It lands in `attempt`, so the steps given to that must
// hold nothing that has a destructor.
template <class Steps>
bool attempt(png_structp png, const Steps& steps) {
  // Gives 0 at first and 1 when `failQuietly` jumps back here. The target is valid only until
  // `attempt` returns.
  if (setjmp(png_jmpbuf(png))) return false;
  steps();
  return true;
}

// libpng requires that its error handler never returns.
[[noreturn]] void failQuietly(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
void ignoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

struct PngReader {
  png_structp png =
      png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
  // Null if `png` is null, so callers need to test only `info`.
  png_infop info = png_create_info_struct(png);

  ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

struct PngWriter {
  png_structp png =
      png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, failQuietly, ignoreWarning);
  png_infop info = png_create_info_struct(png);

  ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

void takeBytes(png_structp png, png_bytep out, std::size_t count) {
  ByteView& unread = *static_cast<ByteView*>(png_get_io_ptr(png));
  // `png_error` doesn't return, so the copy below never runs past the end.
  if (count > unread.size()) png_error(png, "cut off");
  std::copy_n(unread.begin(), count, out);
  unread = unread.subspan(count);
}

void appendBytes(png_structp png, png_bytep bytes, std::size_t count) {
  Bytes& file = *static_cast<Bytes*>(png_get_io_ptr(png));
  file.insert(file.end(), bytes, bytes + count);
}

}  // namespace

Image::Image(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

std::optional<Image> Image::decodePng(ByteView file) {
  if (std::optional<Image> plain = decodePlainPng(file)) return plain;
  PngReader reader;
  png_structp png = reader.png;
  png_infop info = reader.info;
  if (info == nullptr) return std::nullopt;

  png_set_read_fn(png, &file, takeBytes);
  png_set_user_limits(png, kLargestSide, kLargestSide);
  if (!attempt(png, [&] { png_read_info(png, info); })) return std::nullopt;

  // Made between the two attempts: it needs the header, and it has a destructor, which a jump must
  // not skip.
  Image image(static_cast<int>(png_get_image_width(png, info)),
              static_cast<int>(png_get_image_height(png, info)));
  // Palette and grey images have no alpha channel, but a tRNS chunk can still make them
  // transparent.
  image.hasAlpha_ = (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 ||
                    png_get_valid(png, info, PNG_INFO_tRNS) != 0;

  const bool whole = attempt(png, [&] {
    // Whatever the file holds, rows come out as four channels of 8 bits, with alpha 255 where
    // there was none. `png_read_update_info` must follow these requests and precede the first row.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 255, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    // An interlaced file goes over the same rows several times, and each pass adds pixels to what
    // the earlier ones left there.
    for (int pass = 0; pass < passes; ++pass) {
      for (int row = 0; row < image.height_; ++row) {
        png_read_row(png, reinterpret_cast<png_bytep>(&image.at(0, row)), nullptr);
      }
    }
    // Reads on to the closing chunk, so a file cut off after its last row fails too.
    png_read_end(png, nullptr);
  });
  if (!whole) return std::nullopt;
  return image;
}

std::optional<Bytes> Image::encodePng(Packing packing) const {
  PngWriter writer;
  png_structp png = writer.png;
  png_infop info = writer.info;
  if (info == nullptr) return std::nullopt;

  Bytes file;
  // The flush does nothing but has to be given: in place of null, libpng would use its own, which
  // expects a C `FILE`.
  png_set_write_fn(png, &file, appendBytes, [](png_structp) {});
  const bool whole = attempt(png, [&] {
    png_set_IHDR(png, info, width_, height_, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Flat colours pack well unfiltered, and that is also the quickest to write and to read.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, packing == Packing::quick ? 1 : 6);
    png_write_info(png, info);
    for (int row = 0; row < height_; ++row) {
      png_write_row(png, reinterpret_cast<png_const_bytep>(&at(0, row)));
    }
    png_write_end(png, nullptr);
  });
  if (!whole) return std::nullopt;
  return file;
}

// `premultiplied` on red and blue at once, each in half of a 32-bit word. x / 255 is
// (x + 1 + x / 256) / 256 for any x < 65535. Most pixels are opaque or clear, and stay as they are.
void Image::premultiply() {
  constexpr std::uint32_t kLowBytes = 0x00ff00ff;
  const auto weigh = [](std::uint32_t pair, std::uint32_t alpha) {
    // The added 0x7f rounds to the nearest. For 201 at alpha 128: 25728 + 127 = 25855, then 25855
    // + 1 + 100 = 25956, and 25956 >> 8 = 101, where 25728 / 255 is 100.9. The sums stay below
    // 65536, so the lower half never carries into the upper.
    const std::uint32_t scaled = pair * alpha + 0x007f007f;
    return ((scaled + 0x00010001 + ((scaled >> 8) & kLowBytes)) >> 8) & kLowBytes;
  };
  // Alpha is the last of a pixel's four bytes, and only in this byte order is that the top of the
  // word.
  static_assert(std::endian::native == std::endian::little);
  auto* words = reinterpret_cast<std::uint32_t*>(pixels_.data());
  for (std::size_t index = 0; index < pixels_.size(); ++index) {
    const std::uint32_t pixel = words[index];
    const std::uint32_t alpha = pixel >> 24;
    if (alpha == 255 || pixel == 0) continue;
    // Green is weighed alone and shifted back to its place; alpha itself is kept.
    words[index] = weigh(pixel & kLowBytes, alpha) | weigh((pixel >> 8) & 0xff, alpha) << 8 |
                   (pixel & 0xff000000);
  }
}

void Image::unpremultiply() {
  for (Color& pixel : pixels_) {
    if (pixel.a != 255) pixel = unpremultiplied(pixel);
  }
}

}  // namespace tovalune
