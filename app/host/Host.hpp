#pragma once

#include <optional>
#include <string>

namespace tovalune {

/// What the app asks of the program that loaded it. A call that can't be made is skipped.
class Host {
 public:
  virtual ~Host() = default;

  virtual void adstatus(int status) = 0;

  // These open a page of the store.
  virtual void moreApps() = 0;
  virtual void sendReview() = 0;
  virtual void showCritterpalette() = 0;

  /// The folder under which pictures are exported.
  virtual std::optional<std::string> getPath() = 0;

  /// Tells the host of a picture that was exported.
  virtual void getFilePath(const std::string& path) = 0;
};

/// The running app's host.
Host& host();

}  // namespace tovalune
