#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "engine/io/Bytes.hpp"

namespace tovalune {

/// Whole files in and out. The single operations can be overridden, so that each can be made to
/// fail.
class FileSystem {
 public:
  virtual ~FileSystem() = default;

  [[nodiscard]] virtual std::optional<Bytes> read(const std::string& path);

  /// Whether the name is taken, by anything, readable or not.
  [[nodiscard]] static bool exists(const std::string& path);

  /// Writes beside `path`, syncs and renames: whatever happens meanwhile, the file is either the
  /// earlier one or the new one, whole. Makes no folders.
  [[nodiscard]] bool save(const std::string& path, ByteView bytes);

 protected:
  using Descriptor = int;

  virtual std::optional<Descriptor> create(const std::string& path);
  /// How many of the bytes were written; none means failure.
  virtual std::size_t write(Descriptor file, ByteView bytes);
  virtual bool sync(Descriptor file);
  virtual bool close(Descriptor file);
  virtual bool rename(const std::string& from, const std::string& to);

 private:
  bool writeAll(Descriptor file, ByteView bytes);
};

/// The running engine's way to files.
FileSystem& fileSystem();

/// The path of a file in the app's writable folder.
std::string writablePath(std::string_view name);

}  // namespace tovalune
