#pragma once

#include <concepts>
#include <string_view>

#include "engine/io/Settings.hpp"

namespace tovalune {

/// A setting that outlives the process. It is read once, and each change is saved at once.
template <class T>
class Stored {
  static_assert(std::same_as<T, int> || std::same_as<T, bool>);

 public:
  /// The key must outlive the setting.
  Stored(std::string_view key, T fallback) : key_(key) {
    if constexpr (std::same_as<T, bool>) {
      value_ = settings().boolean(key, fallback);
    } else {
      value_ = settings().integer(key, fallback);
    }
  }

  T get() const { return value_; }

  void set(T value) {
    value_ = value;
    if constexpr (std::same_as<T, bool>) {
      settings().setBoolean(key_, value);
    } else {
      settings().setInteger(key_, value);
    }
    settings().flush();
  }

 private:
  std::string_view key_;
  T value_{};
};

}  // namespace tovalune
