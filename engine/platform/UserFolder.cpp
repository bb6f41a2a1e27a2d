/*
 * Asks SDL for the folder and turns a failure into a logged line and a path that can hold no
 * files.
 */
#include "engine/platform/UserFolder.hpp"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/platform/Log.hpp"

namespace tovalune {

std::string userDataFolder(const std::string& appName) {
  char* path = SDL_GetPrefPath(nullptr, appName.c_str());
  if (path == nullptr) {
    logError(fmt::format("nothing can be saved: {}", SDL_GetError()));
    return "/dev/null";
  }
  std::string folder = path;
  // The string from SDL is the caller's to free, once copied.
  SDL_free(path);
  folder.pop_back();  // the closing slash
  return folder;
}

}  // namespace tovalune
