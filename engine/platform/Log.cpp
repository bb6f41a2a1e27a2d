/*
 * Passes lines to SDL's log, with explicit lengths because a string_view needn't end in a null.
 */
#include "engine/platform/Log.hpp"

#include <SDL_log.h>

namespace tovalune {

void logDebug(std::string_view tag, std::string_view text) {
  // By default SDL drops debug lines of this category.
  SDL_LogSetPriority(SDL_LOG_CATEGORY_APPLICATION, SDL_LOG_PRIORITY_DEBUG);
  SDL_LogDebug(SDL_LOG_CATEGORY_APPLICATION, "%.*s: %.*s", static_cast<int>(tag.size()), tag.data(),
               static_cast<int>(text.size()), text.data());
}

void logError(std::string_view text) {
  SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "%.*s", static_cast<int>(text.size()), text.data());
}

}  // namespace tovalune
