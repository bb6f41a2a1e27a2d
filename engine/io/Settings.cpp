/*
 * Keeps the settings as text in a map, which is filled from the file once, on construction. Reads
 * turn the text into a value on each call. The setters change only the map, so nothing reaches the
 * file before `flush`, which writes all entries anew.
 */
#include "engine/io/Settings.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <sstream>

namespace tovalune {

Settings::Settings(FileSystem& files, std::string path) : files_(files), path_(std::move(path)) {
  const std::optional<Bytes> file = files_.read(path_);
  pugi::xml_document document;
  if (!file || !document.load_buffer(file->data(), file->size())) return;
  for (const pugi::xml_node entry : document.child("settings").children("value")) {
    values_[entry.attribute("key").value()] = entry.child_value();
  }
}

int Settings::integer(std::string_view key, int fallback) const {
  const std::string_view text = textOf(key);
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be a number: "12" counts, but "12a", an overflow and the empty text of a
  // missing key give the fallback.
  return error == std::errc{} && end == text.end() ? value : fallback;
}

bool Settings::boolean(std::string_view key, bool fallback) const {
  const std::string_view text = textOf(key);
  // Text other than these two words gives the fallback.
  return text == "true" || (text != "false" && fallback);
}

void Settings::setInteger(std::string_view key, int value) {
  values_[std::string(key)] = std::to_string(value);
}

void Settings::setBoolean(std::string_view key, bool value) {
  values_[std::string(key)] = value ? "true" : "false";
}

bool Settings::flush() {
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("settings");
  for (const auto& [key, text] : values_) {
    pugi::xml_node entry = root.append_child("value");
    entry.append_attribute("key") = key.c_str();
    entry.text() = text.c_str();
  }
  std::ostringstream file;
  document.save(file, "  ");
  return files_.save(path_, asBytes(file.view()));
}

// The view points into the map, so it holds only until that entry is next set.
std::string_view Settings::textOf(std::string_view key) const {
  const auto found = values_.find(key);
  if (found == values_.end()) return "";
  return found->second;
}

}  // namespace tovalune
