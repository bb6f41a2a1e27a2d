// The quick way in for the one kind of PNG file that this system writes: eight bits of red, green,
// blue and alpha, not interlaced, no row filtered. Such a file is inflated in one go, straight into
// the image's own memory. Any other file, or one that isn't whole, is left to libpng.

#include <libdeflate.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "engine/io/Image.hpp"

namespace tovalune {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};
constexpr int kLargestSide = 8192;
constexpr std::size_t kBytesPerPixel = 4;

std::uint32_t bigEndian(const std::uint8_t* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
         static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3];
}

struct Chunk {
  std::string_view type;
  ByteView data;
};

// A chunk's type, data and checksum; or nothing once the file runs out.
class Chunks {
 public:
  explicit Chunks(ByteView file) : unread_(file) {}

  std::optional<Chunk> next() {
    if (unread_.size() < 12) return std::nullopt;
    const std::uint32_t length = bigEndian(unread_.data());
    if (length > unread_.size() - 12) return std::nullopt;
    const ByteView typeAndData = unread_.subspan(4, 4 + length);
    const std::uint32_t checksum = bigEndian(&unread_[8 + length]);
    unread_ = unread_.subspan(12 + length);
    if (libdeflate_crc32(0, typeAndData.data(), typeAndData.size()) != checksum)
      return std::nullopt;
    return Chunk{asText(typeAndData.first(4)), typeAndData.subspan(4)};
  }

 private:
  ByteView unread_;
};

bool isPlainHeader(const Chunk& header) {
  if (header.type != "IHDR" || header.data.size() != 13) return false;
  const auto fits = [](std::uint32_t side) { return side > 0 && side <= kLargestSide; };
  const std::uint8_t* fields = header.data.data();
  constexpr std::uint8_t kEightBits = 8;
  constexpr std::uint8_t kRgba = 6;
  return fits(bigEndian(fields)) && fits(bigEndian(fields + 4)) && fields[8] == kEightBits &&
         fields[9] == kRgba && fields[10] == 0 && fields[11] == 0 && fields[12] == 0;
}

// Any chunk with a small first letter may be skipped, since pixels are read as they are stored.
bool isAncillary(std::string_view type) { return (type.front() & 0x20) != 0; }

// The compressed pixels, if every chunk is sound and the file ends as it should.
std::optional<Bytes> compressedPixels(Chunks& chunks) {
  Bytes compressed;
  while (const std::optional<Chunk> chunk = chunks.next()) {
    if (chunk->type == "IEND") return compressed;
    if (chunk->type == "IDAT") {
      compressed.insert(compressed.end(), chunk->data.begin(), chunk->data.end());
    } else if (!isAncillary(chunk->type)) {
      return std::nullopt;
    }
  }
  return std::nullopt;
}

struct Decompressor {
  std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)> state{
      libdeflate_alloc_decompressor(), libdeflate_free_decompressor};
};

}  // namespace

std::optional<Image> Image::decodePlainPng(ByteView file) {
  if (file.size() < kSignature.size() || !std::ranges::equal(file.first(8), kSignature)) {
    return std::nullopt;
  }
  Chunks chunks(file.subspan(8));
  const std::optional<Chunk> header = chunks.next();
  if (!header || !isPlainHeader(*header)) return std::nullopt;
  const std::optional<Bytes> compressed = compressedPixels(chunks);
  if (!compressed) return std::nullopt;

  Image image;
  image.width_ = static_cast<int>(bigEndian(header->data.data()));
  image.height_ = static_cast<int>(bigEndian(header->data.data() + 4));
  const std::size_t rowBytes = image.width_ * kBytesPerPixel;
  const std::size_t inflated = (rowBytes + 1) * image.height_;
  // Each row comes after a byte that names its filter. Room for those, squeezed out afterwards.
  image.pixels_.resize((inflated + kBytesPerPixel - 1) / kBytesPerPixel);
  auto* bytes = reinterpret_cast<std::uint8_t*>(image.pixels_.data());

  static const Decompressor kDecompressor;
  if (libdeflate_zlib_decompress(kDecompressor.state.get(), compressed->data(), compressed->size(),
                                 bytes, inflated, nullptr) != LIBDEFLATE_SUCCESS) {
    return std::nullopt;
  }
  for (std::size_t row = 0; row < static_cast<std::size_t>(image.height_); ++row) {
    const std::uint8_t* from = bytes + row * (rowBytes + 1);
    if (*from != 0) return std::nullopt;
    std::memmove(bytes + row * rowBytes, from + 1, rowBytes);
  }
  image.pixels_.resize(static_cast<std::size_t>(image.width_) * image.height_);
  return image;
}

}  // namespace tovalune
