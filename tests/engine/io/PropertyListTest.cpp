/*
 * Parses small property lists from memory, checking that good values are read, that unsuitable
 * questions get an empty answer, and that malformed files are refused as a whole.
 */
#include <gtest/gtest.h>

#include "engine/io/PropertyList.hpp"

namespace tovalune {
namespace {

TEST(PropertyList, ReadsNestedValuesAndAnswersWrongQuestionsWithNothing) {
  const auto list = PropertyList::parse(asBytes(R"(<?xml version="1.0"?>
    <plist version="1.0"><dict>
      <key>objects</key>
      <array><dict>
        <key>where</key><string> 012th</string>
        <key>pos</key><string>{120.5, -340}</string>
        <key>bad</key><string>{1,nan}</string>
      </dict></array>
    </dict></plist>)"));
  ASSERT_TRUE(list);
  ASSERT_EQ((*list)["objects"].items().size(), 1u);
  const PropertyList& seed = (*list)["objects"].items()[0];
  // Leading space is skipped, the zero does not make the number octal, and reading stops at the
  // first letter: " 012th" gives 12.
  EXPECT_EQ(seed["where"].integer(), 12);
  EXPECT_EQ(seed["pos"].point(), (Vec2{120.5f, -340}));

  EXPECT_FALSE(seed["bad"].point());
  EXPECT_FALSE(seed["where"].point());
  // A missing key gives an empty value that can itself be asked, so lookups can be chained without
  // checks between them.
  EXPECT_FALSE(seed["absent"]["deeper"]);
  EXPECT_FALSE((*list)["objects"][""]);
}

TEST(PropertyList, RefusesMalformedFiles) {
  // Correctly nested, but deep enough to exhaust the stack of a parser that recurses without a
  // limit.
  std::string bottomless;
  for (int depth = 0; depth < 100'000; ++depth) bottomless += "<array>";
  for (int depth = 0; depth < 100'000; ++depth) bottomless += "</array>";

  for (const std::string& file :
       std::initializer_list<std::string>{"", "noise", "<html/>", "<plist><dict><key>cut</key><str",
                                          "<plist><dict><key>alone</key></dict></plist>",
                                          "<plist><dict><string>no key</string></dict></plist>",
                                          "<plist>" + bottomless + "</plist>"}) {
    // The message is cut to 60 characters because the nested file is 1.5 million long.
    EXPECT_FALSE(PropertyList::parse(asBytes(file))) << file.substr(0, 60);
  }
}

}  // namespace
}  // namespace tovalune
