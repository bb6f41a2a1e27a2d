/*
 * Reads the options, starts the app and then passes standard input to `replay` line by line until
 * it ends. `parseOption` fills a `Launch`, which `run` hands to the `Harness` only after the
 * options have been accepted. The exit code is 0 at the end of the input or after the help, 2 for
 * bad options and 1 for a standard exception that reaches `main`.
 */
#include <charconv>
#include <iostream>
#include <span>
#include <string>
#include <string_view>

#include "tools/Replay.hpp"

namespace tovalune::test {
namespace {

constexpr std::string_view kUsage =
    "usage: scripts/replay [--screen WxH] [--phone-type N] [--data DIR] [--seed N]\n";

constexpr std::string_view kHelp = R"(
Runs the app without a display, on a virtual clock, from the splash. The defaults are 1024x768,
phone type 1, a temporary folder and seed 1. It reads one command a line, and answers each with a
line of JSON:

  wait SECONDS     step that much time; nothing else moves the clock
  down X Y [ID]    likewise move and up; design units, origin bottom left
  cancel [ID]
  background       likewise foreground
  shot FILE        draw the screen and save it as a PNG
  nodes            list what is shown
)";

// The whole text must be a number that fits: `from_chars` takes no leading space, and `12x` stops
// short of the end, so both fail.
template <class Number>
bool parse(std::string_view text, Number& number) {
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  return error == std::errc{} && end == text.end();
}

// `1024x768` is cut at index 4. With a second `x`, as in `800x600x2`, the height `600x2` doesn't
// parse.
bool parseScreen(std::string_view text, ScreenReport& screen) {
  const std::size_t cross = text.find('x');
  std::uint16_t width = 0;
  std::uint16_t height = 0;
  const bool parsed = cross != std::string_view::npos && parse(text.substr(0, cross), width) &&
                      parse(text.substr(cross + 1), height);
  screen.swidth = width;
  screen.sheight = height;
  return parsed && width > 0 && height > 0;
}

bool parseOption(std::string_view option, std::string_view value, Launch& launch) {
  if (option == "--screen") return parseScreen(value, launch.screen);
  if (option == "--phone-type") return parse(value, launch.screen.phoneType);
  if (option == "--seed") return parse(value, launch.seed);
  if (option == "--data") launch.dataFolder = value;
  return option == "--data";
}

int run(std::span<char*> arguments) {
  Launch launch;
  // Options come in pairs, so `--help` counts only where a name is due; after `--data` it would be
  // the folder.
  for (std::size_t i = 0; i < arguments.size(); i += 2) {
    if (arguments[i] == std::string_view("--help")) {
      std::cout << kUsage << kHelp;
      return 0;
    }
    if (i + 1 == arguments.size() || !parseOption(arguments[i], arguments[i + 1], launch)) {
      std::cerr << kUsage;
      return 2;
    }
  }
  Harness app(launch);
  // `std::endl` flushes, so a program that waits for each answer before sending its next command
  // gets it at once.
  for (std::string line; std::getline(std::cin, line);) std::cout << replay(app, line) << std::endl;
  return 0;
}

}  // namespace
}  // namespace tovalune::test

int main(int argc, char** argv) {
  try {
    return tovalune::test::run({argv + 1, argv + argc});
  } catch (const std::exception& error) {
    std::cerr << "replay: " << error.what() << '\n';
    return 1;
  }
}
