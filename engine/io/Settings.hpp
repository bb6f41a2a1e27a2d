#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/io/FileSystem.hpp"

namespace tovalune {

/// Integers and truths by key, kept in one XML file. A value that is missing or unreadable, like
/// every value of a damaged file, gives the caller's default.
class Settings {
 public:
  static constexpr std::string_view kFileName = "settings.xml";

  Settings(FileSystem& files, std::string path);

  int integer(std::string_view key, int fallback) const;
  bool boolean(std::string_view key, bool fallback) const;

  void setInteger(std::string_view key, int value);
  void setBoolean(std::string_view key, bool value);

  /// Writes the file. If that fails, the earlier file stays and the next flush tries again.
  bool flush();

 private:
  std::string_view textOf(std::string_view key) const;

  FileSystem& files_;
  std::string path_;
  std::map<std::string, std::string, std::less<>> values_;
};

/// The running engine's settings.
Settings& settings();

}  // namespace tovalune
