#pragma once

#include <string>

#include "tests/support/Harness.hpp"

namespace tovalune::test {

/// Carries out one command, and gives the line of JSON that answers it. A bad command does nothing.
std::string replay(Harness& app, const std::string& line);

}  // namespace tovalune::test
