#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Harness.hpp"

namespace tovalune::test {

/// For tests that run on all four platform types:
///
///     using MenuLayout = OnEachPlatform;
///     INSTANTIATE_TEST_SUITE_P(, MenuLayout, kEachPlatform, platformName);
class OnEachPlatform : public testing::TestWithParam<PlatformType> {
 protected:
  Harness app{GetParam()};
};

inline const auto kEachPlatform = testing::ValuesIn(kPlatformTypes);

inline std::string platformName(const testing::TestParamInfo<PlatformType>& info) {
  const PixelRect design = kDesignArea.on(info.param);
  return fmt::format("{}x{}", design.width, design.height);
}

}  // namespace tovalune::test
