/*
 * Log lines at two levels; only debug lines carry a tag.
 */
#pragma once

#include <string_view>

namespace tovalune {

void logDebug(std::string_view tag, std::string_view text);
void logError(std::string_view text);

}  // namespace tovalune
