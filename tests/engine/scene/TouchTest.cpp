/*
 * Sends touches through the director and checks who receives them, by way of a string that buttons
 * and listeners write to. The menu lies above a Listener that claims the first finger anywhere, so
 * a touch that no button takes shows up as letters from the Listener. A whole touch is made by
 * drag, which also hands over and empties the string. Some tests change visibility, menus or
 * scenes in the middle of a touch.
 */
#include "engine/scene/Menu.hpp"
#include "tests/engine/Stage.hpp"

namespace tovalune::test {
namespace {

// Claims every first finger and writes down what it hears.
class Listener final : public Node {
 public:
  explicit Listener(std::string& heard) : heard_(heard) {}
  ~Listener() override { heard_ += '~'; }

  bool touchBegan(const Touch& touch) override {
    if (touch.id == 0) heard_ += 'd';
    return touch.id == 0;
  }
  void touchMoved(const Touch& /*touch*/) override { heard_ += 'm'; }
  void touchEnded(const Touch& /*touch*/) override { heard_ += 'u'; }
  void touchCancelled(const Touch& /*touch*/) override { heard_ += 'c'; }

 private:
  // The string must outlive the node, because even the destructor writes to it.
  std::string& heard_;
};

class Touches : public Stage {
 protected:
  static constexpr Vec2 kOn{50, 50};
  static constexpr Vec2 kOff{100, 100};

  void SetUp() override {
    Stage::SetUp();
    put("up.png", Image(20, 20, kRed));
    put("down.png", Image(20, 20, kBlue));
    // With z 1 the menu is asked before the Listener, which has the default z.
    menu = &scene().add<Menu>({.z = 1});
    scene().add<Listener>({}, heard);
  }
  // The nodes go together with the engine, and the Listener's destructor still writes to heard.
  // Left to the base class, that would happen after heard is gone.
  void TearDown() override { engine.reset(); }

  Button& addButton() {
    return menu->add<Button>({.position = kOn}, "up.png", "down.png", [this] { heard += '!'; });
  }

  // What is heard of a whole touch.
  std::string drag(Vec2 from, Vec2 to, int id = 0) {
    director().touchDown({id, from});
    director().touchMove({id, to});
    director().touchUp({id, to});
    // Letters written before this touch are returned as well, which lets a test check what led up
    // to it.
    return std::exchange(heard, {});
  }

  Menu* menu = nullptr;
  std::string heard;
};

TEST_F(Touches, AButtonShowsItsPressedPictureAndFiresOnlyOnAReleaseInside) {
  const Button& button = addButton();
  director().touchDown({0, kOn});
  EXPECT_EQ(button.name(), "down.png");
  director().touchMove({0, kOff});
  EXPECT_EQ(button.name(), "up.png");
  director().touchMove({0, kOn});
  // The first finger still holds the button, so the second one neither fires it nor reaches anyone
  // else.
  EXPECT_EQ(drag(kOn, kOn, 1), "") << "one touch at a time";
  director().cancelTouch(0);
  EXPECT_EQ(button.name(), "up.png");
  EXPECT_EQ(heard, "");

  EXPECT_EQ(drag(kOn, kOff), "");
  // The picture is 20 wide and centred at 50, so it ends exactly at 60.
  EXPECT_EQ(drag(kOn, {60, 60}), "!") << "the edge is inside";
  // A touch belongs to whoever claimed it at the start, so sliding onto the button doesn't press
  // it.
  EXPECT_EQ(drag(kOff, kOn), "dmu");
  EXPECT_EQ(drag(kOff, kOff, 1), "") << "nobody claimed it";
}

TEST_F(Touches, PassThroughWhatIsHiddenOrDisabled) {
  Button& button = addButton();
  button.setVisible(false);
  EXPECT_EQ(drag(kOn, kOn), "dmu");
  button.setVisible(true);
  button.setEnabled(false);
  EXPECT_EQ(drag(kOn, kOn), "dmu");
  button.setEnabled(true);

  director().touchDown({0, kOn});
  // The button has claimed the touch already, but a release under a disabled menu must not fire. A
  // stray '!' would show in the next result.
  menu->setEnabled(false);
  director().touchUp({0, kOn});
  EXPECT_EQ(drag(kOn, kOn), "dmu");
}

TEST_F(Touches, AToggleChangesBeforeItsCallbackWhichMayRemoveTheMenu) {
  Toggle* toggle = nullptr;
  toggle = &menu->add<Toggle>({.position = kOn}, "up.png", "down.png", [&] {
    heard += toggle->name();
    // The second tap brings the toggle back to its first picture and removes the menu, and with it
    // the toggle whose callback is running.
    if (toggle->selected() == 0) menu->removeFromParent();
  });
  EXPECT_EQ(drag(kOn, kOn), "down.png");
  EXPECT_EQ(drag(kOn, kOn), "up.png");
  EXPECT_EQ(drag(kOn, kOn), "dmu");
}

TEST_F(Touches, BoxesFollowScaleRotationAndAnchorThroughTheParents) {
  Sprite& panel = scene().add<Sprite>({.position = {80, 60}, .scale = 0.5f}, block(80, 40, kRed));
  const Sprite& child =
      panel.add<Sprite>({.position = {20, 20}, .rotation = 90, .anchor = {0, 0}, .visible = false},
                        block(20, 8, kBlue));
  const Rect box = child.screenBox();
  EXPECT_LT(distance({box.left(), box.bottom()}, {70, 50}), 0.001f);
  EXPECT_LT(distance({box.right(), box.top()}, {74, 60}), 0.001f);
  EXPECT_TRUE(child.contains({73, 51}));
  EXPECT_FALSE(child.contains({75, 51}));
}

TEST_F(Touches, TheBackgroundCancelsATouch) {
  director().touchDown({0, kOff});
  engine->enterBackground();
  // In the background the drag itself is not heard, so only the start and the cancellation remain.
  EXPECT_EQ(drag(kOff, kOff), "dc");
  engine->enterForeground();
  EXPECT_EQ(drag(kOff, kOff), "dmu");
}

TEST_F(Touches, NoneArriveWhileScenesChangeAndTheOldSceneGoesBeforeTheNewOneRuns) {
  auto loading = std::make_unique<Listener>(heard);
  loading->run(call([this] {
    heard += 'L';
    director().replaceScene(std::make_unique<Listener>(heard), TransitionStyle::verticalFlip, 0.4f);
  }));
  director().replaceScene(std::move(loading));
  EXPECT_EQ(drag(kOn, kOn), "");
  play(director(), 0.4);
  // The first scene is gone before the loading scene's action runs. The flip is still under way,
  // so the touch adds no letters.
  EXPECT_EQ(drag(kOn, kOn), "~L");
  play(director(), 2.0 / 60);
  EXPECT_EQ(drag(kOn, kOn), "~dmu");
}

}  // namespace
}  // namespace tovalune::test
