/*
 * Renders small SVG drawings through the same steps as a table row, then checks single pixels or
 * the text of the error. Each test hands a body and its options to the fixture, which writes both
 * to disk, parses the row and renders it. Sample points sit close to edges, so a shift or a wrong
 * scale changes the colour found.
 */
#include <gmock/gmock.h>

#include "assets/builder/pictures/Picture.hpp"
#include "tests/assets/TinyAssets.hpp"

namespace tovalune::builder {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed{255, 0, 0};
// SVG's "lime" is full green; its "green" is only 128.
constexpr Color kLime{0, 255, 0};
constexpr Color kBlue{0, 0, 255};

struct PictureTest : testing::Test {
  /// Renders `body` as a row of pictures.txt with this size and these options would.
  Image picture(const std::string& body, const std::string& sizeAndOptions = "100x100") {
    // Every call overwrites main.svg and row.txt, so a test can render several pictures in turn,
    // but other drawings must be written before the call that uses them.
    assets.draw("test/main.svg", body);
    assets.write("row.txt", "# a comment\nout.png main.svg " + sizeAndOptions + " # another");
    return render(parsePicture("test", readTable(assets.folder() / "row.txt").at(0)),
                  Sources(assets.folder()));
  }

  test::TinyAssets assets;
};

TEST_F(PictureTest, IsStretchedOrCutFromTheDrawing) {
  const std::string bands = R"(<rect width="100" height="100" fill="lime"/>
                               <rect width="100" height="10" fill="red"/>
                               <rect y="90" width="100" height="10" fill="blue"/>)";
  // Height is halved, so the 10-unit bands become 5 rows: red ends at row 4 and blue starts at row
  // 45.
  const Image stretched = picture(bands, "300x50");
  EXPECT_EQ(stretched.at(0, 4), kRed);
  EXPECT_EQ(stretched.at(299, 45), kBlue);
  // A crop keeps the scale. The centred cut takes drawing rows 10 to 89 and misses both bands; the
  // top cut starts at row 0, and the bottom one at row 20, so its row 70 is drawing row 90, the
  // first blue one.
  EXPECT_EQ(picture(bands, "20x80 crop").at(0, 0), kLime);
  EXPECT_EQ(picture(bands, "20x80 crop").at(0, 79), kLime);
  EXPECT_EQ(picture(bands, "20x80 crop=top").at(0, 9), kRed);
  EXPECT_EQ(picture(bands, "20x80 crop=bottom").at(0, 70), kBlue);
}

TEST_F(PictureTest, PressedIsSmallerLowerAndDarker) {
  const Image pressed = picture(R"(<rect width="100" height="100" fill="{{color}}"/>)",
                                "100x100 color=#ff0000 pressed");
  // The gap above reaches past row 4 while row 95 is still filled, so the shrunken picture sits
  // below the middle.
  EXPECT_EQ(pressed.at(1, 50).a, 0);
  EXPECT_EQ(pressed.at(50, 4).a, 0);
  EXPECT_EQ(pressed.at(50, 95).a, 255);
  EXPECT_THAT(pressed.at(50, 50).r, testing::AllOf(testing::Gt(180), testing::Lt(235)));
}

TEST_F(PictureTest, InlinesIconsAndStrokes) {
  const Image image = picture(R"svg(
      <image href="icon:dot" width="20" height="20" transform="translate(80 0)"/>
      <image href="strokes:-" y="50" width="50" height="50" color="blue" stroke-width="20"/>)svg");
  // The icon's box spans x 80 to 100, making this its centre. The stroke's box starts at y 50, and
  // its line must cover row 72 but not row 65.
  EXPECT_EQ(image.at(90, 10), kLime);
  EXPECT_EQ(image.at(25, 72), kBlue);
  EXPECT_EQ(image.at(25, 65), kTransparent);
}

TEST_F(PictureTest, ADrawingInlinedTwiceKeepsItsOwnColoursAndIds) {
  assets.draw("other/part.svg", R"svg(
      <linearGradient id="paint"><stop stop-color="{{color}}"/></linearGradient>
      <rect id="top" width="100" height="25" fill="url(#paint)"/>
      <use href="#top" y="25"/>
      <rect y="50" width="100" height="50" fill="currentColor"/>)svg");
  const Image image = picture(R"(
      <image href="../other/part.svg" width="50" height="50" color="red"/>
      <image href="../other/part.svg" x="50" width="50" height="50" color="blue"/>)");
  // At half scale these rows fall in the gradient rectangle, its reused copy and the currentColor
  // rectangle. Both copies share one document, so if their ids clashed, the right one could pick
  // up the left one's red.
  for (const int y : {5, 20, 40}) {
    EXPECT_EQ(image.at(25, y), kRed);
    EXPECT_EQ(image.at(75, y), kBlue);
  }
}

TEST_F(PictureTest, LettersInAFontWhoseNameHoldsANumber) {
  const auto lettered = [&](const std::string& font) {
    return picture("<text y='80' font-size='80' " + font + ">R</text>");
  };
  // A bare CSS family name can't contain a word starting with a digit, so the unquoted attribute
  // must give the same picture as the quoted style.
  EXPECT_TRUE(lettered("font-family='M PLUS 1'") == lettered(R"(style="font-family:'M PLUS 1'")"));
}

TEST_F(PictureTest, NamesWhatIsMissingOrWrong) {
  struct Case {
    const char* body;
    const char* sizeAndOptions;
    // Text the error message must contain, so that it points to the faulty entry.
    const char* named;
  };
  for (const Case& bad : std::initializer_list<Case>{
           {R"(<image href="icon:unicorn"/>)", "9x9", "unicorn"},
           {R"(<image href="strokes:あ"/>)", "9x9", "あ"},
           {R"(<image href="lost.svg"/>)", "9x9", "lost.svg"},
           {R"(<image href="main.svg"/>)", "9x9", "includes itself"},
           {R"(<text font-family="Unheard Of">a</text>)", "9x9", "Unheard Of"},
           {R"(<rect fill="{{tint}}"/>)", "9x9", "tint"},
           {"<g>", "9x9", "main.svg"},
           {"", "9by9", "9by9"},
           {"", "9x9 presed", "presed"},
       }) {
    // The lambda covers parsing as well as rendering, so a bad size or option may be refused at
    // either step.
    EXPECT_THAT([&] { picture(bad.body, bad.sizeAndOptions); },
                ThrowsMessage<std::exception>(HasSubstr(bad.named)));
  }
}

}  // namespace
}  // namespace tovalune::builder
