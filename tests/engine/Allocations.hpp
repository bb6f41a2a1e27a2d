#pragma once

namespace tovalune::test {

/// How often the calling thread has asked `operator new` for memory.
long allocationsSoFar();

}  // namespace tovalune::test
