/*
 * Turns the command line into a BuildRequest, hands it to build with allJobs as the plan, and
 * reports the outcome. The exit code is 0 for success, for a folder that is up to date and for
 * --help. It is 1 when the build throws, and 2 for arguments that make no request.
 */
#include <fmt/core.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <span>

#include "assets/builder/AllJobs.hpp"
#include "assets/builder/core/Build.hpp"

namespace {

using tovalune::builder::BuildRequest;

constexpr std::string_view kUsage =
    R"(usage: asset_builder --out DIR [--only TEXT] [--sources DIR]
Makes the pictures and sounds in DIR, unless they are there and nothing has changed.
  --only TEXT    just the jobs whose names hold TEXT, such as "buttons/" or "guides/hira01";
                 the frames of sheets come out as pictures of their own
  --sources DIR  the assets folder to read, if not the one this program was built from
)";

std::optional<BuildRequest> parseArguments(std::span<char*> arguments) {
  BuildRequest request{.sources = TOVALUNE_ASSET_SOURCES};
  // Options go in pairs with their values, so a single word without a partner is left over and
  // rejected below.
  for (; arguments.size() >= 2; arguments = arguments.subspan(2)) {
    const std::string_view option = arguments[0];
    if (option == "--out") {
      request.out = arguments[1];
    } else if (option == "--only") {
      request.only = arguments[1];
    } else if (option == "--sources") {
      request.sources = arguments[1];
    } else {
      return std::nullopt;
    }
  }
  if (!arguments.empty() || request.out.empty()) return std::nullopt;
  return request;
}

/// A counter on a terminal; in a log, a line for every fifth of the work.
void showProgress(std::size_t done, std::size_t total) {
  constexpr std::size_t kLines = 5;
  if (isatty(STDOUT_FILENO) != 0) {
    // The carriage return lets each count overwrite the one before.
    fmt::print("\rassets: {} of {}{}", done, total, done == total ? "\n" : "");
  } else if (done * kLines / total != (done - 1) * kLines / total) {
    // With 12 jobs, the third gives 15 / 12 = 1 against 10 / 12 = 0 and prints; the fourth gives 1
    // both times and doesn't.
    fmt::print("assets: {} of {}\n", done, total);
  }
  // The counter has no newline until the end, so it would otherwise wait in the buffer.
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const std::span<char*> arguments(argv + 1, argv + argc);
  const std::optional<BuildRequest> request = parseArguments(arguments);
  if (!request) {
    // A lone --help has no value, so parseArguments turns it down and it is recognised here.
    const bool asked = arguments.size() == 1 && arguments[0] == std::string_view("--help");
    fmt::print(asked ? stdout : stderr, kUsage);
    return asked ? 0 : 2;
  }

  try {
    const auto start = std::chrono::steady_clock::now();
    const std::size_t made = build(*request, tovalune::builder::allJobs, showProgress);
    const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
    if (made == 0) {
      fmt::print("assets: up to date\n");
    } else {
      fmt::print("assets: made {} files in {:.1f} s\n", made, time.count());
    }
    return 0;
  } catch (const std::exception& error) {
    // The newline in front leaves a half-finished counter line intact.
    fmt::print(stderr, "\nassets: {}\n", error.what());
    return 1;
  }
}
