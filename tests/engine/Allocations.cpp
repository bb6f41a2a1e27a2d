/*
 * Replaces the program's global operator new and delete with malloc and free, counting requests
 * per thread so that other threads do not disturb a measurement.
 */
#include "tests/engine/Allocations.hpp"

#include <cstdlib>
#include <new>

namespace {
thread_local long allocations = 0;
}

long tovalune::test::allocationsSoFar() { return allocations; }

// NOLINTBEGIN(cppcoreguidelines-no-malloc): this is the allocator
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
  ++allocations;
  return std::malloc(size);
}

// Goes through the form above, so each request is counted once.
void* operator new(std::size_t size) {
  if (void* memory = operator new(size, std::nothrow)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }
// NOLINTEND(cppcoreguidelines-no-malloc)
