/*
 * Runs JavaHost against a real Java machine, first with host classes that lack methods, throw or
 * return odd things, then without a class name, as the desktop host. The tests share one machine,
 * whose home is a temporary folder. The Java class TestHosts$Calls tells which calls arrived, and
 * the text kept from the JNI checker tells whether any of them broke its rules.
 */
#include <gmock/gmock.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/host/JavaHost.hpp"
#include "tests/support/TempFolder.hpp"

namespace tovalune::test {
namespace {

using testing::IsEmpty;

// A process can have one Java machine, once. It checks every JNI call, and we keep what it says.
class Java {
 public:
  // The machine starts at the first call, and later calls get the same one.
  static Java& machine() {
    static Java java;
    return java;
  }

  TempFolder home;
  JNIEnv* env = nullptr;
  // Static because `keep` is a plain callback without an object. It can be called while the
  // constructor is still running, when `machine()` must not be entered again.
  static inline std::string complaints;

 private:
  Java() {
    setenv("HOME", home.path().c_str(), 1);
    setenv("LC_ALL", "C.UTF-8", 1);
    // Otherwise a setting from outside could lead away from the .config folder that the tests
    // write below the home.
    unsetenv("XDG_CONFIG_HOME");
    std::string check = "-Xcheck:jni";
    std::string classPath = "-Djava.class.path=" TOVALUNE_CLASS_PATH;
    std::string output = "vfprintf";
    // The options only point into the strings above, so those have to live until the machine has
    // been created.
    std::array<JavaVMOption, 3> options{
        {{check.data()}, {classPath.data()}, {output.data(), reinterpret_cast<void*>(keep)}}};
    JavaVMInitArgs arguments{JNI_VERSION_10, options.size(), options.data()};
    JavaVM* vm = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK) {
      throw std::runtime_error("no Java machine: " + complaints);
    }
  }

  static jint keep(FILE* /*stream*/, const char* format, va_list values) {
    std::array<char, 1024> text{};
    const int length = std::vsnprintf(text.data(), text.size(), format, values);
    complaints += text.data();
    // vsnprintf gives the length of the whole message, even where the kept text was cut at 1023
    // characters.
    return length;
  }
};

void callEverything(Host& host) {
  host.adstatus(7);
  host.moreApps();
  host.sendReview();
  host.showCritterpalette();
  host.getFilePath("/え🖍.png");
}

// Fields left out mean that no call arrives and that there is no path.
struct HostCase {
  std::string name;
  std::string calls;
  std::optional<std::string> path;
};

using Bridge = testing::TestWithParam<HostCase>;

TEST_P(Bridge, MakesTheCallsThatCanBeMadeAndLeavesNothingBehind) {
  JNIEnv& env = *Java::machine().env;
  const std::string hostClass = "TestHosts$" + GetParam().name;
  JavaHost host(env, hostClass.c_str());

  // Often enough for the checker to notice references that pile up.
  for (int round = 0; round < 100; ++round) {
    callEverything(host);
    ASSERT_EQ(host.getPath(), GetParam().path);
    ASSERT_FALSE(env.ExceptionCheck());
    // The list of calls is itself read as the path of another host class. It must be the same in
    // all 100 rounds, so each reading has to start the list afresh.
    ASSERT_EQ(JavaHost(env, "TestHosts$Calls").getPath(), GetParam().calls);
  }

  EXPECT_EQ(JavaHost(env, "TestHosts$ObjectsStillHeld").getPath(), "0");
  EXPECT_THAT(Java::complaints, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    , Bridge,
    testing::Values(HostCase{"Complete",
                             "adstatus 7;moreApps;sendReview;showCritterpalette;the picture;",
                             "/ピクチャ🖍"},
                    HostCase{"NotThere"}, HostCase{"WithNoMethods"},
                    HostCase{"WithOnlyReview", "sendReview;"}, HostCase{"ReturningNull"},
                    HostCase{"ReturningAStranger"}, HostCase{"ThrowingAtOnce"},
                    HostCase{"ThrowingFromMoreApps", "sendReview;"}),
    [](const auto& test) { return test.param.name; });

TEST(DesktopHost, PrintsALineForEachPageAndEachExport) {
  JavaHost host(*Java::machine().env);

  testing::internal::CaptureStdout();
  // `adstatus` prints nothing, so five calls make four lines.
  callEverything(host);

  EXPECT_THAT(testing::internal::GetCapturedStdout(),
              testing::MatchesRegex("[^\n]*other apps.\n[^\n]*review page.\n"
                                    "[^\n]*Critterpalette.\nExported /え🖍.png\n"));
}

TEST(DesktopHost, ExportsIntoThePicturesFolderThatTheDesktopNames) {
  const TempFolder& home = Java::machine().home;
  JavaHost host(*Java::machine().env);
  const auto name = [&](const std::string& folder) {
    std::filesystem::create_directory(home / ".config");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next `getPath`. Each call replaces the folder named before.
    std::ofstream(home / ".config/user-dirs.dirs")
        << "XDG_MUSIC_DIR=\"$HOME/音楽\"\nXDG_PICTURES_DIR=\"" << folder << "\"\n";
  };

  // No user-dirs.dirs has been written yet, so this has to come before the first `name`.
  EXPECT_EQ(host.getPath(), home / "Pictures");
  // The path returned is the pictures folder, but asking for it also makes the app's own folder
  // inside.
  EXPECT_TRUE(std::filesystem::is_directory(home / "Pictures/Velkarin"));

  name("$HOME/ピクチャ");
  EXPECT_EQ(host.getPath(), home / "ピクチャ");
  EXPECT_TRUE(std::filesystem::is_directory(home / "ピクチャ/Velkarin"));

  name(home / "elsewhere");
  EXPECT_EQ(host.getPath(), home / "elsewhere");

  // It exists but is no folder, so nothing can be made inside it, and there is no path to give.
  name("/dev/null");
  EXPECT_EQ(host.getPath(), std::nullopt);
}

}  // namespace
}  // namespace tovalune::test
