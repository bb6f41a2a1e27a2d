#pragma once

#include <jni.h>

#include <optional>
#include <string>

#include "app/host/Host.hpp"

namespace tovalune {

/// The host as a Java class. Every call looks up anew what it needs. Whatever is missing, null or
/// thrown, it leaves neither an exception pending nor a reference behind: the frame loop is one
/// long native call, so Java would never clear those up.
class JavaHost final : public Host {
 public:
  static constexpr const char* kHostClass = "com/lanternfox/Tovalune/Tovalune";

  /// For use on the thread of that environment.
  explicit JavaHost(JNIEnv& env, const char* hostClass = kHostClass)
      : env_(env), hostClass_(hostClass) {}

  void adstatus(int status) override;
  void moreApps() override;
  void sendReview() override;
  void showCritterpalette() override;
  std::optional<std::string> getPath() override;
  void getFilePath(const std::string& path) override;

 private:
  template <class... Arguments>
  void callActivity(const char* method, const char* signature, Arguments... arguments);

  JNIEnv& env_;
  const char* hostClass_;
};

/// Real UTF-8, as the file system wants it. JNI's own variant spells some characters otherwise.
std::optional<std::string> utf8Of(JNIEnv& env, jstring text);

}  // namespace tovalune
