#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace tovalune::builder {

/// Stops the build with one line that says what is wrong.
template <typename... Args>
[[noreturn]] void fail(fmt::format_string<Args...> message, Args&&... args) {
  throw std::runtime_error(fmt::format(message, std::forward<Args>(args)...));
}

}  // namespace tovalune::builder
