/*
 * Turns one line of text into a call on the app and answers with one line of JSON. `replay` splits
 * the line with `Words`, lets `perform` act on it, then reports the time, the scene and the
 * events, plus the nodes if asked. A standard exception thrown on the way becomes an `error`
 * answer instead.
 */
#include "tools/Replay.hpp"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <sstream>
#include <stdexcept>

namespace tovalune::test {
namespace {

using Json = nlohmann::ordered_json;

// By Event::Kind.
constexpr std::array kKindNames{"effect", "music", "music-stop", "host", "missing"};

constexpr double kLongestWait = 24 * 60 * 60;

// The words of a command, which throws at the first that isn't as expected.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  // Skips leading spaces and reads as much as fits the type, so a half-read word shows up only at
  // the next read: for `down 10 20 1.5` the id is 1, and `end` then throws at `.5`.
  template <class T>
  T next(const std::string& what) {
    T value{};
    if (!(stream_ >> value)) throw std::invalid_argument("expected " + what);
    return value;
  }

  /// The touch id that may close a command.
  int lastId() {
    const int id = atEnd() ? 0 : next<int>("a touch id");
    end();
    return id;
  }

  /// All that is left, spaces included.
  std::string rest(const std::string& what) {
    if (atEnd()) throw std::invalid_argument("expected " + what);
    std::string text;
    std::getline(stream_, text);
    return text.substr(0, text.find_last_not_of(" \t\r") + 1);
  }

  void end() {
    if (!atEnd()) throw std::invalid_argument("unexpected " + rest({}));
  }

 private:
  bool atEnd() { return (stream_ >> std::ws).eof(); }

  std::istringstream stream_;
};

// Each branch reads its words to the end before it calls the app, so a malformed command throws
// with nothing done. `nodes` only has its ending checked here, since `replay` adds the list.
void perform(Harness& app, const std::string& command, Words& words) {
  if (command == "wait") {
    const auto seconds = words.next<double>("seconds");
    words.end();
    if (seconds < 0 || seconds > kLongestWait) throw std::invalid_argument("can't wait that long");
    app.wait(seconds);
  } else if (command == "down" || command == "move" || command == "up") {
    // Braces fix the order of evaluation, so x is read before y.
    const Vec2 point{words.next<float>("x"), words.next<float>("y")};
    const int id = words.lastId();
    if (command == "down") app.down(point, id);
    if (command == "move") app.move(point, id);
    if (command == "up") app.up(point, id);
  } else if (command == "cancel") {
    app.cancel(words.lastId());
  } else if (command == "shot") {
    app.saveScreenshot(words.rest("a file"));
  } else if (command == "background" || command == "foreground" || command == "nodes") {
    words.end();
    if (command == "background") app.background();
    if (command == "foreground") app.foreground();
  } else {
    throw std::invalid_argument("unknown command " + command);
  }
}

Json describeEvents(Harness& app) {
  Json events = Json::array();
  for (const Event& event : app.takeEvents()) {
    events.push_back({{"time", event.time},
                      {"kind", kKindNames.at(static_cast<std::size_t>(event.kind))},
                      {"name", event.name}});
  }
  return events;
}

Json describeNodes(const Harness& app) {
  Json nodes = Json::array();
  for (const Sprite* sprite : app.nodes()) {
    const Rect box = sprite->screenBox();
    // Whole numbers in the order left, bottom, right, top: a left edge of 10.4 gives 10, one of
    // 10.5 gives 11.
    const std::array edges{std::lround(box.left()), std::lround(box.bottom()),
                           std::lround(box.right()), std::lround(box.top())};
    nodes.push_back({{"name", sprite->name()}, {"box", edges}, {"opacity", sprite->opacity()}});
  }
  return nodes;
}

}  // namespace

// Control characters in strings are escaped and no indent is asked for, so the answer stays on one
// line. A blank line is answered with the error `expected a command`.
std::string replay(Harness& app, const std::string& line) {
  Json answer;
  try {
    Words words(line);
    const auto command = words.next<std::string>("a command");
    perform(app, command, words);
    answer = {{"time", app.time()},
              {"scene", static_cast<int>(app.scene())},
              {"events", describeEvents(app)}};
    if (command == "nodes") answer["nodes"] = describeNodes(app);
  } catch (const std::exception& error) {
    answer = {{"error", error.what()}};
  }
  // An error may quote bytes that aren't UTF-8.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace tovalune::test
