/*
 * Runs the app on a virtual X display and watches it from outside: input goes in through the
 * xdotool command, pictures come back through Xlib, and sound is read from the file that SDL's
 * disk driver writes. The parts meet in home_, where the server writes its display number and the
 * app is sent for its data, settings and sound. Points have y counted from the bottom while X
 * counts rows from the top, so moveTo() and likeness() turn them over.
 */
#include "tests/desktop/Desktop.hpp"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <vector>

#include "engine/io/FileSystem.hpp"

namespace tovalune::test {
namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;
constexpr double kSamplesPerSecond = 2 * 44100;

// The server picks a number that is free, and writes it down once it is ready.
std::string displayNamedIn(const std::string& file) {
  // The newline comes last, so a number that is only half written isn't taken.
  if (!eventually([&] { return contentsOf(file).ends_with('\n'); })) {
    throw std::runtime_error("Xvfb didn't start");
  }
  return fmt::format(":{}", std::stoi(contentsOf(file)));
}

bool alike(Color a, Color b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6;
}

std::vector<std::int16_t> samplesIn(const std::string& file) {
  const std::string bytes = contentsOf(file);
  std::vector<std::int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

}  // namespace

// Members are initialised in the order in which the class declares them: the folder, the server
// that writes into it, the display's name, then the connection. Destruction runs the other way, so
// the connection closes before the server is stopped.
Desktop::Desktop()
    : server_(fmt::format("Xvfb -displayfd 3 -screen 0 {}x{}x24 -nolisten tcp 3>'{}'", kWidth,
                          kHeight, home_ / "display")),
      displayName_(displayNamedIn(home_ / "display")),
      display_(XOpenDisplay(displayName_.c_str()), XCloseDisplay) {
  if (!display_) throw std::runtime_error("can't open the display " + displayName_);
  std::ofstream(home_ / "user-dirs.dirs") << "XDG_PICTURES_DIR=\"" << picturesFolder() << "\"\n";
}

Process Desktop::play(Jni jni) {
  // secondsOfSound() and loudestSound() read the whole file, so the sound of an earlier run has to
  // go first.
  std::filesystem::remove(home_ / "sound");
  return Process(fmt::format(
      "env DISPLAY={0} SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='{1}/sound' "
      "XDG_DATA_HOME='{1}/data' XDG_CONFIG_HOME='{1}' JDK_JAVA_OPTIONS={2} scripts/play",
      displayName_, home_.path(), jni == Jni::checked ? "-Xcheck:jni" : ""));
}

void Desktop::xdotool(const std::string& command) {
  Process tool(fmt::format("env DISPLAY={} xdotool {}", displayName_, command));
  if (tool.exitStatus() != 0) throw std::runtime_error("xdotool: " + tool.output());
}

void Desktop::moveTo(Vec2 point) {
  xdotool(fmt::format("mousemove {:.0f} {:.0f}", point.x, kHeight - point.y));
}

void Desktop::press(Vec2 point) {
  moveTo(point);
  xdotool("mousedown 1");
}

void Desktop::release() { xdotool("mouseup 1"); }

void Desktop::click(Vec2 point) {
  press(point);
  release();
}

bool Desktop::clickUntil(Vec2 point, const std::function<bool()>& done) {
  using Clock = std::chrono::steady_clock;
  // This starts at the clock's epoch, so the first poll that finds the goal unmet clicks at once.
  // Later clicks are at least a second apart, though done() is asked more often.
  Clock::time_point nextClick;
  return eventually([&] {
    if (done()) return true;
    if (Clock::now() >= nextClick) {
      click(point);
      nextClick = Clock::now() + std::chrono::seconds(1);
    }
    return false;
  });
}

void Desktop::closeWindow() {
  Display* display = display_.get();
  Window unused = 0;
  Window* windows = nullptr;
  unsigned count = 0;
  XQueryTree(display, DefaultRootWindow(display), &unused, &unused, &windows, &count);
  for (const Window window : std::span(windows, count)) {
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window,
                             .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                             .format = 32}};
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    XSendEvent(display, window, False, NoEventMask, &event);
  }
  XFree(windows);
  // Xlib buffers its requests; without this the messages could stay unsent.
  XSync(display, False);
}

Image Desktop::screenshot() const {
  XImage* pixels = XGetImage(display_.get(), DefaultRootWindow(display_.get()), 0, 0, kWidth,
                             kHeight, AllPlanes, ZPixmap);
  Image shot(kWidth, kHeight);
  std::memcpy(shot.pixels().data(), pixels->data, shot.pixels().size_bytes());
  XDestroyImage(pixels);
  // The copied bytes lie in the order blue, green, red, so red and blue change places. The fourth
  // byte from the server isn't taken over as alpha.
  for (Color& pixel : shot.pixels()) pixel = {pixel.b, pixel.g, pixel.r};
  return shot;
}

bool Desktop::isDark() const {
  XImage* middle = XGetImage(display_.get(), DefaultRootWindow(display_.get()), kWidth / 2,
                             kHeight / 2, 1, 1, AllPlanes, ZPixmap);
  const bool dark = (XGetPixel(middle, 0, 0) & 0xffffff) == 0;
  XDestroyImage(middle);
  return dark;
}

float Desktop::likeness(const std::string& asset, Vec2 centre, float scale) const {
  const Bytes file = FileSystem().read(TOVALUNE_ASSETS "/" + asset).value();
  const Image picture = Image::decodePng(file).value();
  const Image screen = screenshot();
  float opaque = 0;
  float same = 0;
  for (int row = 0; row < kHeight; row += 2) {
    for (int column = 0; column < kWidth; column += 2) {
      // Leads from the middle of a screen pixel back to the picture. With a 200 x 200 picture at
      // {70, 700} and half scale, column 90 and row 68 give x = 20.5 / 0.5 + 100 = 141 and y = 0.5
      // / 0.5 + 100 = 101.
      const Vec2 at = Vec2{column + 0.5f - centre.x, row + 0.5f - (kHeight - centre.y)} / scale +
                      Vec2{picture.width() / 2.0f, picture.height() / 2.0f};
      if (at.x < 0 || at.y < 0 || at.x >= picture.width() || at.y >= picture.height()) continue;
      const Color expected = picture.at(static_cast<int>(at.x), static_cast<int>(at.y));
      // A translucent pixel is mixed with whatever lies behind it, so its colour on the screen
      // can't be foretold.
      if (expected.a != 255) continue;
      ++opaque;
      if (alike(expected, screen.at(column, row))) ++same;
    }
  }
  // If no opaque pixel falls on the screen, this is 0 / 0, a NaN, which fails any "greater than"
  // test.
  return same / opaque;
}

double Desktop::secondsOfSound() const {
  return samplesIn(home_ / "sound").size() / kSamplesPerSecond;
}

float Desktop::loudestSound() const {
  int loudest = 0;
  for (const int sample : samplesIn(home_ / "sound")) loudest = std::max(loudest, std::abs(sample));
  return loudest / 32768.0f;
}

}  // namespace tovalune::test
