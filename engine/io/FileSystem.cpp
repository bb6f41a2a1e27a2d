/*
 * Reads whole files through SDL and replaces them through POSIX calls. `save` writes a draft,
 * syncs, closes and renames it, in that order, and removes the draft if any of these fails.
 */
#include "engine/io/FileSystem.hpp"

#include <SDL_error.h>
#include <SDL_rwops.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace tovalune {

std::optional<Bytes> FileSystem::read(const std::string& path) {
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (file == nullptr) return std::nullopt;

  // SDL tells an error from the file's end only by its message.
  SDL_ClearError();
  Bytes bytes;
  std::array<std::uint8_t, 1 << 16> block;
  // A count of 0 ends the loop at the file's end and on an error alike.
  while (const std::size_t count = SDL_RWread(file, block.data(), 1, block.size())) {
    bytes.insert(bytes.end(), block.begin(), block.begin() + count);
  }
  const bool whole = *SDL_GetError() == '\0';
  SDL_RWclose(file);
  if (!whole) return std::nullopt;
  return bytes;
}

bool FileSystem::exists(const std::string& path) { return ::access(path.c_str(), F_OK) == 0; }

bool FileSystem::save(const std::string& path, ByteView bytes) {
  const std::string draft = path + ".new";
  const std::optional<Descriptor> file = create(draft);
  if (!file) return false;

  // The sync has to precede the rename, or after a power cut the new name could stand for contents
  // that never reached the disk.
  const bool written = writeAll(*file, bytes) && sync(*file);
  // `close` is tested first so that the descriptor is released even when writing failed.
  if (close(*file) && written && rename(draft, path)) return true;
  ::unlink(draft.c_str());
  return false;
}

bool FileSystem::writeAll(Descriptor file, ByteView bytes) {
  // One write may take only a part: if 60 of 100 bytes went out, the next turn offers the other
  // 40. Empty input succeeds at once.
  while (!bytes.empty()) {
    const std::size_t count = write(file, bytes);
    if (count == 0) return false;
    bytes = bytes.subspan(count);
  }
  return true;
}

std::optional<FileSystem::Descriptor> FileSystem::create(const std::string& path) {
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (file < 0) return std::nullopt;
  return file;
}

std::size_t FileSystem::write(Descriptor file, ByteView bytes) {
  for (;;) {
    const ssize_t count = ::write(file, bytes.data(), bytes.size());
    if (count >= 0) return count;
    // A signal came before anything was written, so the same bytes are tried again.
    if (errno != EINTR) return 0;
  }
}

bool FileSystem::sync(Descriptor file) { return ::fsync(file) == 0; }

bool FileSystem::close(Descriptor file) { return ::close(file) == 0; }

bool FileSystem::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace tovalune
