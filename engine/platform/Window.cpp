#include "engine/platform/Window.hpp"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <SDL_syswm.h>
#include <fmt/core.h>

#include <cstring>

#include "engine/platform/Log.hpp"

namespace tovalune {
namespace {

constexpr int kUsualRefreshRate = 60;

std::nullptr_t refuse(std::string_view what, std::string_view why = SDL_GetError()) {
  logError(fmt::format("{}: {}", what, why));
  return nullptr;
}

// With no display SDL quietly picks a driver that shows nothing. Only tests want that, and ask.
bool fellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

void requestContext(const WindowStyle& style) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, style.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, style.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, style.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, style.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, style.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, style.stencilBits);
}

// A software renderer shows a frame by copying it, with no display to wait for.
bool drawsWithoutAGraphicsProcessor() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return name != nullptr &&
         (std::strstr(name, "llvmpipe") != nullptr || std::strstr(name, "softpipe") != nullptr);
}

// Under X, such a context may copy blocks of what was drawn to the screen instead of swapping
// the whole, and then what was drawn stays where it is.
std::function<void(PixelRect)> blockCopier(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  if (!drawsWithoutAGraphicsProcessor()) return {};
  SDL_SysWMinfo system;
  SDL_VERSION(&system.version);
  if (!SDL_GetWindowWMInfo(window, &system) || system.subsystem != SDL_SYSWM_X11) return {};
  using CurrentContext = void* (*)();
  using Extensions = const char* (*)(Display*, int);
  using Copy = void (*)(Display*, ::Window, int left, int bottom, int width, int height);
  const auto current =
      reinterpret_cast<CurrentContext>(SDL_GL_GetProcAddress("glXGetCurrentContext"));
  const auto extensions =
      reinterpret_cast<Extensions>(SDL_GL_GetProcAddress("glXQueryExtensionsString"));
  const auto copy = reinterpret_cast<Copy>(SDL_GL_GetProcAddress("glXCopySubBufferMESA"));
  // Where SDL made the context through EGL, there is no GLX context to copy from.
  if (current == nullptr || current() == nullptr || extensions == nullptr || copy == nullptr) {
    return {};
  }
  Display* display = system.info.x11.display;
  const char* names = extensions(display, DefaultScreen(display));
  if (names == nullptr || std::strstr(names, "GLX_MESA_copy_sub_buffer") == nullptr) return {};
  return [display, drawable = system.info.x11.window, copy](PixelRect block) {
    copy(display, drawable, block.left, block.top, block.width, block.height);
  };
#else
  return {};
#endif
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowStyle& style, int width, int height) {
  // A child's first touch should count even if it is the one that gives the window the focus.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return refuse("there is no display");
  auto opened = std::make_unique<Window>(Key{});
  if (fellBackToNoDisplay()) return refuse("there is no display", "no desktop could be reached");

  requestContext(style);
  opened->window_ =
      SDL_CreateWindow(style.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                       height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (opened->window_ != nullptr) opened->context_ = SDL_GL_CreateContext(opened->window_);
  if (opened->context_ == nullptr) return refuse("there is no OpenGL ES 2 context");

  SDL_GL_SetSwapInterval(1);
  opened->copyBlock_ = blockCopier(opened->window_);
  return opened;
}

Window::~Window() {
  if (context_ != nullptr) SDL_GL_DeleteContext(context_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelRect Window::pixels() const {
  PixelRect all;
  SDL_GL_GetDrawableSize(window_, &all.width, &all.height);
  return all;
}

Size Window::sizeForMouse() const {
  PixelRect all;
  SDL_GetWindowSize(window_, &all.width, &all.height);
  return all.size();
}

double Window::refreshPeriod() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode);
  return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}

void Window::present(std::span<const PixelRect> blocks) {
  if (!copyBlock_) return SDL_GL_SwapWindow(window_);
  for (const PixelRect& block : blocks) copyBlock_(block);
}

}  // namespace tovalune
