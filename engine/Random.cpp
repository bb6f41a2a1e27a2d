/*
 * Hands out numbers from a buffer that arc4random refills, or computes them from a seed.
 */
#include "engine/Random.hpp"

#include <cstdlib>

namespace tovalune {

std::uint32_t SystemRandom::next() {
  if (left_ == 0) {
    arc4random_buf(drawn_.data(), sizeof drawn_);
    left_ = drawn_.size();
  }
  // Taken from the back, so `left_` is both the count that remains and the end of the unused part.
  return drawn_[--left_];
}

// SplitMix64: neighbouring seeds give unrelated numbers.
std::uint32_t SeededRandom::next() {
  std::uint64_t mixed = state_ += 0x9e3779b97f4a7c15;
  mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
  mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
  return static_cast<std::uint32_t>((mixed ^ (mixed >> 31)) >> 32);
}

}  // namespace tovalune
