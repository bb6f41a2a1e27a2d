/*
 * Checks that settings survive failed writes and damaged files, by storing values, breaking
 * something and reading the same path again with a new Settings object.
 */
#include <gtest/gtest.h>

#include "engine/io/Settings.hpp"
#include "tests/support/FailingFileSystem.hpp"
#include "tests/support/TempFolder.hpp"

namespace tovalune::test {
namespace {

class SettingsFile : public testing::Test {
 protected:
  Settings reopened() { return {files, path}; }

  TempFolder folder;
  std::string path = folder / Settings::kFileName;
  FailingFileSystem files;
};

TEST_F(SettingsFile, AFlushThatFailsAnywhereLeavesTheEarlierFileAndNoLitter) {
  Settings store = reopened();
  store.setInteger("page", -3);
  store.setBoolean("asked", true);
  ASSERT_TRUE(store.flush());

  store.setInteger("page", 4);
  int failures = 0;
  // Lets the first file operation fail, then the second, and so on, until a flush needs fewer
  // operations than that and succeeds. The value is set only once, so a failed flush must keep it
  // for the next attempt.
  for (;; ++failures) {
    files.failOperation(failures + 1);
    const bool flushed = store.flush();
    EXPECT_EQ(flushed, !files.hasFailed());
    // Has to come before reopening, or the failure still waiting could hit the reading instead.
    files.stopFailing();

    EXPECT_EQ(reopened().integer("page", 0), flushed ? 4 : -3);
    EXPECT_TRUE(reopened().boolean("asked", false));
    // A temporary file left behind would make this 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
    if (flushed) break;
  }
  EXPECT_EQ(failures, 5);  // create, write, sync, close, rename
}

TEST_F(SettingsFile, WhatIsDamagedGivesTheDefault) {
  // In the third file the value is complete but the file is cut off, so none of it counts. The
  // last number is too large for a 32 bit int.
  for (const std::string_view file :
       {"", "\x89\xff noise", R"(<settings><value key="page">3</value><val)",
        R"(<settings><value key="page">3x</value><value key="asked">maybe</value></settings>)",
        R"(<settings><value key="page">99999999999</value></settings>)"}) {
    ASSERT_TRUE(files.save(path, asBytes(file)));
    EXPECT_EQ(reopened().integer("page", 7), 7) << file;
    EXPECT_TRUE(reopened().boolean("asked", true)) << file;
  }
}

}  // namespace
}  // namespace tovalune::test
