#include "assets/builder/sound/Mp3.hpp"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Files.hpp"
#include "assets/builder/core/Process.hpp"

namespace tovalune::builder {

namespace {

constexpr std::uint32_t kFramesPerBlock = 1152;

// Fields of the encoder's tag, as offsets from its "LAME".
constexpr std::size_t kPaddingAt = 21;  // 12 bits for the frames before the sound, 12 for after it
constexpr std::size_t kPaddingSize = 3;
constexpr std::size_t kChecksumAt = 34;  // of all the file before it
constexpr std::size_t kChecksumSize = 2;

std::uint32_t crc16(std::string_view bytes) {
  std::uint32_t crc = 0;
  for (const char byte : bytes) {
    crc ^= static_cast<std::uint8_t>(byte);
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ ((crc & 1) != 0 ? 0xA001 : 0);
  }
  return crc;
}

std::uint32_t readBigEndian(std::string_view bytes) {
  std::uint32_t value = 0;
  for (const char byte : bytes) value = value << 8 | static_cast<std::uint8_t>(byte);
  return value;
}

void writeBigEndian(std::string& bytes, std::size_t at, std::size_t size, std::uint32_t value) {
  for (; size > 0; value >>= 8) bytes.at(at + --size) = static_cast<char>(value);
}

/// Has decoders drop so many more frames at either end.
void addPadding(std::string& mp3, std::uint32_t frames) {
  const std::size_t tag = mp3.find("LAME");
  if (tag == std::string::npos) fail("lame wrote no tag");
  const std::uint32_t padding = readBigEndian(mp3.substr(tag + kPaddingAt, kPaddingSize));
  writeBigEndian(mp3, tag + kPaddingAt, kPaddingSize, padding + (frames << 12 | frames));
  writeBigEndian(mp3, tag + kChecksumAt, kChecksumSize, crc16(mp3.substr(0, tag + kChecksumAt)));
}

}  // namespace

std::string encodeMp3(const Audio& audio) {
  if (peak(audio) > 0) fail("the sound would clip");
  std::vector<std::int16_t> pcm;
  pcm.reserve(audio.samples.size());
  for (const float sample : audio.samples) {
    pcm.push_back(std::lround(sample * std::numeric_limits<std::int16_t>::max()));
  }

  // LAME goes back to write its tag, so it needs a real file. At a constant bit rate it would turn
  // the sound down a little.
  const ScratchFolder scratch;
  const Path file = scratch / "sound.mp3";
  const std::string rate = std::to_string(kSampleRate / 1000.0);
  runProgram({"lame", "--quiet", "--noreplaygain", "-r", "-s", rate, "--resample", rate, "-m",
              audio.channels == 1 ? "m" : "j", "-V", "3", "-", file},
             {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof pcm[0]});
  return readFile(file);
}

std::string encodeMp3Loop(const Audio& loop) {
  // The encoder takes what lies beyond the ends for silence, and the jump to it rings: a tick at
  // the seam. So it is shown a block of what really lies there, which is then declared padding.
  const std::size_t margin = kFramesPerBlock * loop.channels;
  Audio wrapped = loop;
  wrapped.samples.insert(wrapped.samples.begin(), loop.samples.end() - margin, loop.samples.end());
  wrapped.samples.insert(wrapped.samples.end(), loop.samples.begin(),
                         loop.samples.begin() + margin);
  std::string mp3 = encodeMp3(wrapped);
  addPadding(mp3, kFramesPerBlock);
  return mp3;
}

}  // namespace tovalune::builder
