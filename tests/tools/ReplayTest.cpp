/*
 * Sends command lines to the replay tool and checks its JSON answers. The fixture's one app takes
 * all lines of a test, so the clock, the scene and the fingers carry over from one command to the
 * next, and an answer lists just the events since the one before.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/io/FileSystem.hpp"
#include "tools/Replay.hpp"

namespace tovalune::test {
namespace {

using Json = nlohmann::json;
using testing::Contains;

class Replay : public testing::Test {
 protected:
  Json say(const std::string& line) { return Json::parse(replay(app, line)); }

  Harness app{{.screen = {800, 400, 1}}};
};

TEST_F(Replay, AnswersWithTheTimeTheSceneAndWhatHappenedSince) {
  const Json menu = say("wait 4");
  EXPECT_EQ(menu["time"], 4.0);
  EXPECT_EQ(menu["scene"], 0);
  EXPECT_THAT(menu["events"], Contains(R"({"time":3.5,"kind":"music","name":"bgm.mp3"})"_json));
  EXPECT_EQ(say("down 812 480"), R"({"time":4.0,"scene":0,"events":[]})"_json);
  EXPECT_EQ(say("up 812 480")["events"], R"([
      {"time":4.0,"kind":"effect","name":"button.mp3"},
      {"time":4.0,"kind":"music-stop","name":"bgm.mp3"},
      {"time":4.0,"kind":"host","name":"Native_adstatus"}])"_json);
  EXPECT_EQ(say("wait 1")["scene"], 5);
  EXPECT_EQ(say("nodes")["nodes"][0],
            R"({"name":"gameselectbg1024640.png","box":[0,0,1024,640],"opacity":255})"_json);
}

TEST_F(Replay, FollowsEachFingerAndTheBackground) {
  for (const auto* line : {"background", "wait 9", "foreground"}) say(line);
  EXPECT_TRUE(app.shows("Default*"));

  // Without a number the move and the cancel are for another finger than 3, so the button stays
  // pressed.
  for (const auto* line : {"wait 4", "down 812 480 3", "move 0 0", "cancel"}) say(line);
  EXPECT_TRUE(app.shows("btngamedown.png"));
  say("move 0 0 3");
  EXPECT_TRUE(app.shows("btngame.png"));
  say("cancel 3");
  EXPECT_TRUE(say("up 812 480 3")["events"].empty());
}

TEST_F(Replay, SavesTheWholeScreenWithItsBars) {
  const std::string path = app.dataFolder() + "/a shot.png";
  say("shot " + path);
  const Image shot = Image::decodePng(FileSystem().read(path).value()).value();
  EXPECT_EQ(shot.area(), (PixelRect{0, 0, 800, 400}));
  // The 1024 by 640 picture scaled to 400 high is 640 wide, so (800 - 640) / 2 = 80 columns on the
  // left are bar, and 79 is the last of them.
  EXPECT_EQ(shot.at(79, 200), kBlack);
  EXPECT_NE(shot.at(80, 200), kBlack);
}

TEST_F(Replay, RefusesABadCommandAndGoesOn) {
  for (const auto* line : {"", "jump", "\xff", "wait", "wait -1", "wait 1 2", "wait soon", "down 1",
                           "down 1 2 3 4", "cancel x", "nodes all", "shot", "shot /dev/null/a"}) {
    EXPECT_TRUE(say(line).contains("error")) << line;
  }
  // None of the refused lines may have moved the clock, not even "wait 1 2".
  EXPECT_EQ(say("wait 0")["time"], 0.0);
}

}  // namespace
}  // namespace tovalune::test
