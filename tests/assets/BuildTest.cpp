/*
 * Runs the asset builder from a small source tree into a scratch folder and checks which jobs it
 * repeats, what it deletes and how it reports failure. Tests call run repeatedly on the same
 * folders, and the number of jobs it returns shows what the build took over from the runs before.
 * The last test starts real programs through runProgram.
 */
#include <gmock/gmock.h>

#include "assets/builder/core/Build.hpp"
#include "assets/builder/core/Fail.hpp"
#include "assets/builder/core/Output.hpp"
#include "assets/builder/core/Process.hpp"
#include "tests/assets/TinyAssets.hpp"

namespace tovalune::builder {
namespace {

using std::filesystem::exists;
using testing::HasSubstr;
using testing::ThrowsMessage;

Job writing(const std::string& file) {
  return {"test/" + file, [file](Output& output) { output.addFile(file, "made"); }};
}

// GoogleTest makes a new fixture for each test, so nothing that one test has built can spare
// another its jobs.
struct BuildTest : testing::Test {
  std::size_t run(const Jobs& jobs, std::optional<std::string> only = {}) {
    return build({assets.folder(), out.path(), std::move(only)},
                 [&](const Sources&) { return jobs; });
  }

  test::TinyAssets assets;
  ScratchFolder out;
  Jobs two{writing("a"), writing("fonts/b")};
};

TEST_F(BuildTest, RunsAgainOnlyWhenASourceChangesOrAnAssetIsLost) {
  assets.write("tunes/song.abc", "CDE");
  EXPECT_EQ(run(two), 2);
  assets.write("tunes/song.abc", "CDE");
  EXPECT_EQ(run(two), 0) << "a newer time stamp is no change";

  assets.write("tunes/song.abc", "CDF");
  EXPECT_EQ(run(two), 2);
  // One lost file brings back both jobs, not just the one that made it.
  std::filesystem::remove(out / "fonts/b");
  EXPECT_EQ(run(two), 2);
}

TEST_F(BuildTest, AFailedOrPartialRunIsNotTakenForAFinishedOne) {
  Jobs broken = two;
  broken.push_back({"test/broken", [](Output&) { fail("no luck"); }});
  EXPECT_THAT([&] { run(broken); },
              ThrowsMessage<std::exception>(HasSubstr("test/broken: no luck")));
  // Only the third job failed, yet the other two are both due again.
  EXPECT_EQ(run(two), 2);

  // A run limited to one job, picked by its name, must not pass for a full one: the next run
  // repeats both, even test/a.
  EXPECT_EQ(run(two, "test/a"), 1);
  EXPECT_EQ(run(two), 2);
}

TEST_F(BuildTest, RemovesWhatItNoLongerMakesAndNothingElse) {
  writeFile(out / "stranger", "");
  run(two);
  // The new source makes the next run build again. Its jobs no longer include fonts/b, so that
  // file goes, while the stranger, which no job made, stays.
  assets.write("changed", "");
  run({writing("a")});
  EXPECT_TRUE(exists(out / "a"));
  EXPECT_FALSE(exists(out / "fonts/b"));
  EXPECT_TRUE(exists(out / "stranger"));
}

TEST_F(BuildTest, NamesAnAssetMadeTwiceAndAMissingPackage) {
  EXPECT_THAT(
      [&] {
        run({writing("a"), writing("a")});
      },
      ThrowsMessage<std::exception>(HasSubstr("a is made twice")));
  std::filesystem::remove_all(assets.folder() / "node_modules/@madcat");
  EXPECT_THAT([&] { run(two); }, ThrowsMessage<std::exception>(HasSubstr("@madcat/kanjivg")));
}

TEST(Process, PassesArgumentsAndInputUntouchedAndReportsFailure) {
  // The text comes back as it was given, so no shell has expanded $HOME or the star, or split the
  // line at the semicolon.
  EXPECT_EQ(runProgram({"echo", "$HOME; *"}), "$HOME; *\n");
  // This is 1,048,576 bytes. As cat writes while it still reads, a caller that sent all the input
  // before reading any output would block for good once both pipes were full.
  const std::string moreThanAPipeHolds(1 << 20, 'x');
  EXPECT_EQ(runProgram({"cat"}, moreThanAPipeHolds), moreThanAPipeHolds);
  EXPECT_THAT(
      [] {
        runProgram({"cat", "/no/such/file"});
      },
      ThrowsMessage<std::exception>(HasSubstr("/no/such/file")));
  EXPECT_THAT([] { runProgram({"no-such-program"}); },
              ThrowsMessage<std::exception>(HasSubstr("no-such-program is missing")));
}

}  // namespace
}  // namespace tovalune::builder
