#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace tovalune {

/// A source of uniformly distributed 32-bit numbers.
class Random {
 public:
  virtual ~Random() = default;

  virtual std::uint32_t next() = 0;

  /// One of 0 .. count - 1.
  int below(int count) { return static_cast<int>(next() % static_cast<std::uint32_t>(count)); }

  /// Anywhere between -1 and 1.
  float spread() { return static_cast<float>(next()) / 0x1p31f - 1; }
};

/// The C library's arc4random.
class SystemRandom final : public Random {
 public:
  std::uint32_t next() override;

 private:
  // Each call of the library is a system call, and a burst of particles wants thousands of numbers.
  std::array<std::uint32_t, 256> drawn_{};
  std::size_t left_ = 0;
};

/// Gives the same numbers for the same seed, everywhere.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  std::uint32_t next() override;

 private:
  std::uint64_t state_;
};

/// The running engine's one source of chance.
Random& randomSource();

}  // namespace tovalune
