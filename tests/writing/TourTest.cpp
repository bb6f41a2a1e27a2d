// Everything there is to write and trace, by touch alone.

#include <gmock/gmock.h>

#include "tests/support/OnEachPlatform.hpp"
#include "tests/writing/Pupil.hpp"

namespace tovalune::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::MatchesRegex;

std::string sound(std::string_view prefix, int number) {
  return fmt::format("{}{:02}.mp3", prefix, number);
}

class Tour : public testing::TestWithParam<PlatformType> {
 protected:
  // missing() names the assets that were asked for but couldn't be used, so one absent picture
  // fails the tour even where no check looks at it.
  void TearDown() override { EXPECT_THAT(child.missing(), IsEmpty()); }

  // The praise, the item's name twice, and then the next item's or the way back to the chooser.
  void expectPraise(Item item, std::string_view prefix, double again, double next) {
    const std::string name = sound(prefix, item.number);
    // Times count from the call, so it must follow the last stroke directly, with correct.mp3 not
    // yet taken. The extra 0.02 lets the sound due at next still be heard.
    EXPECT_THAT(
        child.listen(next + 0.02),
        ElementsAre("0.0 correct.mp3", "2.4 " + name, fmt::format("{:.1f} {}", again, name),
                    fmt::format("{:.1f} {}", next,
                                item.isLast() ? "button.mp3" : sound(prefix, item.number + 1))));
  }

  Pupil child{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, Tour, testing::Values(Platform1024x768, Platform960x640), platformName);

TEST_P(Tour, AllHiragana) {
  child.enterChooser(Script::hiragana);
  child.pick({Script::hiragana, 1});
  EXPECT_THAT(child.takeEffects(), ElementsAre("h01.mp3"));
  for (const Item item : builder::itemsOf(Script::hiragana)) {
    SCOPED_TRACE(item.number);
    // Only the first item is picked in the chooser. After that expectPraise has waited until the
    // next card is up and has taken its letter's sound, so this listen starts with the picture
    // word.
    child.tap(fmt::format("p{:02}.png", item.number));
    ASSERT_THAT(child.listen(2.3), ElementsAre("0.0 " + sound("hw", item.number),
                                               MatchesRegex("1.6 effect[345].mp3")));
    ASSERT_EQ(child.guided(), item);
    child.write(item);
    expectPraise(item, "h", 4.0, 6.0);
  }
  EXPECT_TRUE(child.shows("btnhome.png") && child.shows("h46"));
}

TEST_P(Tour, AllKatakana) {
  child.open({Script::katakana, 1});
  for (const Item item : builder::itemsOf(Script::katakana)) {
    SCOPED_TRACE(item.number);
    ASSERT_EQ(child.guided(), item);
    EXPECT_TRUE(child.shows(fmt::format("gk{:02}.png", item.number)));
    child.write(item);
    expectPraise(item, "h", 4.0, 5.6);
  }
  // btnkata.png shows that the chooser has come back on its katakana page and not on the hiragana
  // page it opens with.
  EXPECT_TRUE(child.shows("btnkata.png") && child.shows("k46"));
}

TEST_P(Tour, AllNumbers) {
  child.open({Script::numbers, 0});
  EXPECT_TRUE(child.shows("numberbox*"));
  for (const Item item : builder::itemsOf(Script::numbers)) {
    SCOPED_TRACE(item.number);
    const std::vector<const Sprite*> animals = child.findAll("anim*b.png");
    ASSERT_EQ(std::ssize(animals), item.number);
    // For 0 there are no animals, so neither this loop nor the wait below runs: open has already
    // brought the guide.
    for (int count = 1; count <= item.number; ++count) {
      child.tap(animals[count - 1]->screenBox().centre());
      child.step();
      ASSERT_THAT(child.takeEffects(), ElementsAre(sound("", count)));
    }
    if (item.number > 0) {
      EXPECT_THAT(child.listen(5.8), ElementsAre("1.0 btnok.mp3", "2.6 " + sound("", item.number),
                                                 MatchesRegex("4.7 effect[1-4].mp3")));
    }
    ASSERT_EQ(child.guided(), item);
    child.write(item);
    // Above ten the second naming and the next item both come a little later.
    item.number <= 10 ? expectPraise(item, "", 3.9, 5.8) : expectPraise(item, "", 4.1, 6.2);
  }
  EXPECT_TRUE(child.shows("btnhome.png") && child.shows("baln20"));
}

TEST_P(Tour, AllShapes) {
  child.enter(SceneTrace);
  child.takeEvents();
  for (int shape = 1; shape <= 11; ++shape) {
    SCOPED_TRACE(shape);
    const std::vector<const Sprite*> roads = child.findAll(fmt::format("trace{:02}b.png", shape));
    ASSERT_THAT(roads, testing::Not(IsEmpty()));

    // One stroke to a road, always heading for the dot that glows.
    int dots = 0;
    Vec2 finger;
    for (std::size_t road = 0; road < roads.size(); ++road) {
      // The dots of earlier roads stay, so this count grows from road to road, and a change in it
      // means that the road is finished and the next one's dots have come. After the last road no
      // dot glows instead. The last count is therefore the number of all the dots.
      const std::size_t shown = child.findAll("t0?b.png").size();
      child.down(finger = child.targetDot().value());
      while (child.targetDot() && child.findAll("t0?b.png").size() == shown) {
        // At most 12 units a frame: with the dot 30 away the finger goes 12 / 30 = 0.4 of the way,
        // and within 12 it goes all the way.
        const Vec2 way = *child.targetDot() - finger;
        child.move(finger += way * std::min(1.0f, 12 / length(way)));
        child.step();
        // The clock runs on over all the shapes, so 600 seconds is the limit for the whole tour.
        ASSERT_LT(child.time(), 600) << "the dot can't be reached";
      }
      child.cancel();
      dots = static_cast<int>(shown);
    }

    std::vector<std::string> notes;
    for (int dot = 1; dot <= dots; ++dot) notes.push_back(sound("doremi", dot));
    ASSERT_THAT(child.takeEffects(), ElementsAreArray(notes));

    const double start = child.time();
    std::vector<std::pair<double, std::string>> due;
    // The replay goes backwards. With 3 dots, doremi03 is due at 0.25, doremi02 at 0.4 and
    // doremi01 at 0.55, then btnok.mp3 at 1.55 and btnchoose.mp3 at 4.15.
    for (int dot = 1; dot <= dots; ++dot) due.emplace_back(0.1 + 0.15 * dot, notes[dots - dot]);
    due.emplace_back(1.1 + 0.15 * dots, "btnok.mp3");
    due.emplace_back(3.7 + 0.15 * dots, "btnchoose.mp3");
    child.wait(due.back().first + 0.1);
    const std::vector<Event> heard = child.takeEvents();
    ASSERT_EQ(heard.size(), due.size());
    for (std::size_t i = 0; i < due.size(); ++i) {
      EXPECT_EQ(heard[i].name, due[i].second);
      EXPECT_NEAR(heard[i].time - start, due[i].first, 0.02);
    }
  }
  EXPECT_TRUE(child.shows("trace01b.png"));
  EXPECT_TRUE(Pupil::canvasIsBlank());
}

using Guides = testing::TestWithParam<PlatformType>;

INSTANTIATE_TEST_SUITE_P(, Guides, kEachPlatform, platformName);

TEST_P(Guides, NoStrokeStartsUnderAButtonThePictureWordOrTheStrip) {
  Pupil child(GetParam());
  for (const Script script : {Script::hiragana, Script::katakana, Script::numbers}) {
    child.restart();
    child.enterChooser(script);
    for (const Item item : builder::itemsOf(script)) {
      child.pick(item);
      child.getToGuide();
      std::vector<const Sprite*> beside = child.nodes();
      // The spent letter card is still there, though it can't be seen or tapped.
      for (const char* harmless : {"writingback*", "*[0-9][bf].png", "hc*"}) {
        // The pattern with a digit before b or f takes out the guide itself, on which strokes must
        // start.
        for (const Sprite* sprite : child.findAll(harmless)) std::erase(beside, sprite);
      }
      for (const auto& stroke : Pupil::strokesOf(item)) {
        for (const Sprite* sprite : beside) {
          // A start needs 24 units clear on each side.
          EXPECT_FALSE(sprite->screenBox().intersects(Rect::around(stroke.front(), {48, 48})))
              << sprite->name() << " beside item " << item.number;
        }
      }
      child.tap("btnback.png");
    }
  }
}

}  // namespace
}  // namespace tovalune::test
