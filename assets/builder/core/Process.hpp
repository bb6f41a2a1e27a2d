#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tovalune::builder {

/// Runs a program from the search path, without a shell, and gives what it wrote to its standard
/// output. Throws, with the program's own complaint, if it is missing or does not succeed.
std::string runProgram(std::vector<std::string> command, std::string_view input = {});

}  // namespace tovalune::builder
