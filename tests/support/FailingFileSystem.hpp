#pragma once

#include "engine/io/FileSystem.hpp"

namespace tovalune::test {

/// Real files, until it is told to fail an operation. To try every way in which something can go
/// wrong, fail operation 1, then 2, and so on until `hasFailed()` stays false.
class FailingFileSystem final : public FileSystem {
 public:
  enum class Then { recover, keepFailing };

  /// Counts from 1, starting with the next read, create, write, sync, close or rename.
  void failOperation(int number, Then then = Then::recover) {
    untilFailure_ = number;
    then_ = then;
    hasFailed_ = false;
  }

  void stopFailing() { failOperation(0); }
  bool hasFailed() const { return hasFailed_; }

  std::optional<Bytes> read(const std::string& path) override {
    return fails() ? std::nullopt : FileSystem::read(path);
  }

 private:
  bool fails() {
    const bool due = untilFailure_ > 0 && --untilFailure_ == 0;
    hasFailed_ = hasFailed_ || due;
    return due || (hasFailed_ && then_ == Then::keepFailing);
  }

  std::optional<Descriptor> create(const std::string& path) override {
    return fails() ? std::nullopt : FileSystem::create(path);
  }

  // As on a disk that fills up, a failing write leaves some of its bytes behind.
  std::size_t write(Descriptor file, ByteView bytes) override {
    if (!fails()) return FileSystem::write(file, bytes);
    FileSystem::write(file, bytes.first(bytes.size() / 2));
    return 0;
  }

  bool sync(Descriptor file) override { return !fails() && FileSystem::sync(file); }
  bool close(Descriptor file) override { return FileSystem::close(file) && !fails(); }
  bool rename(const std::string& from, const std::string& to) override {
    return !fails() && FileSystem::rename(from, to);
  }

  int untilFailure_ = 0;
  Then then_ = Then::recover;
  bool hasFailed_ = false;
};

}  // namespace tovalune::test
