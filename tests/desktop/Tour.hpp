#pragma once

#include <optional>
#include <string>

#include "tests/desktop/Desktop.hpp"

namespace tovalune::test {

/// Clicks from the main menu of a freshly started app into each activity and out again, through
/// both quizzes and the review prompt. Gives the picture that it waited for in vain, if any.
[[nodiscard]] std::optional<std::string> tourEveryScene(Desktop& desktop);

}  // namespace tovalune::test
