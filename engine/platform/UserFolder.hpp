#pragma once

#include <string>

namespace tovalune {

/// The app's own folder under the user's data folder, made if need be. Where there can be none, a
/// path in which every save fails.
std::string userDataFolder(const std::string& appName);

}  // namespace tovalune
