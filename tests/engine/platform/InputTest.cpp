/*
 * Puts SDL events into the queue one at a time and compares what Input makes of each, written out
 * as text. The steps build on each other, since Input remembers which touches are down.
 */
#include <SDL_events.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/platform/Input.hpp"
#include "engine/platform/Window.hpp"

namespace tovalune {
namespace {

// SDL gives finger positions as fractions of the window: 0.25 of 200 and 0.5 of 100 are both 50.
SDL_Event finger(Uint32 type, SDL_FingerID id) {
  return {.tfinger = {.type = type, .touchId = 7, .fingerId = id, .x = 0.25f, .y = 0.5f}};
}

SDL_Event mouse(Uint32 type, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  return {.button = {.type = type, .which = which, .button = button, .x = 10, .y = 20}};
}

SDL_Event windowEvent(Uint8 what) { return {.window = {.type = SDL_WINDOWEVENT, .event = what}}; }

TEST(Input, GivesEachTouchTheLowestFreeIdAndDeliversItOnce) {
  const auto window = Window::open({}, 200, 100);
  ASSERT_TRUE(window);
  Input input(*window);
  // Clears away the events that opening the window caused, so that they are not taken for answers
  // to the first step.
  while (input.poll()) {
  }

  // Finger 900 takes id 0, which the mouse has given back, and finger 5 keeps id 1 after 900
  // lifts. The mouse press that SDL derives from a touch is dropped, or the touch would count
  // twice. Losing focus ends all touches, so lifting finger 5 afterwards tells nothing.
  const std::pair<SDL_Event, std::string_view> steps[] = {
      {mouse(SDL_MOUSEMOTION), ""},
      {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT), ""},
      {mouse(SDL_MOUSEBUTTONDOWN), "down 0 at 10,20"},
      {mouse(SDL_MOUSEBUTTONUP), "up 0 at 10,20"},

      {finger(SDL_FINGERDOWN, 900), "down 0 at 50,50"},
      {mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), ""},
      {finger(SDL_FINGERDOWN, 5), "down 1 at 50,50"},
      {finger(SDL_FINGERUP, 900), "up 0 at 50,50"},
      {finger(SDL_FINGERMOTION, 5), "move 1 at 50,50"},

      {windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), "focusLost 0 at 0,0"},
      {finger(SDL_FINGERUP, 5), ""},
      {windowEvent(SDL_WINDOWEVENT_MINIMIZED), "background 0 at 0,0"},
      {windowEvent(SDL_WINDOWEVENT_RESTORED), "foreground 0 at 0,0"},
  };
  // Indexed by the event's kind, so the order must match that enumeration.
  constexpr const char* kKinds[] = {"down", "move", "up", "focusLost", "background", "foreground"};
  for (auto [event, expected] : steps) {
    SDL_PeepEvents(&event, 1, SDL_ADDEVENT, 0, 0);
    std::string told;
    // SDL ends each round of polling with a marker, which may stand ahead of our event.
    for (int round = 0; round < 2; ++round) {
      while (const auto ours = input.poll()) {
        told += fmt::format("{} {} at {:.0f},{:.0f}", kKinds[static_cast<int>(ours->kind)],
                            ours->touchId, ours->pixel.x, ours->pixel.y);
      }
    }
    EXPECT_EQ(told, expected);
  }
}

}  // namespace
}  // namespace tovalune
