/*
 * Plays the games as a child would, judging only by the sprites on show and the sounds played. The
 * kind of turn is recognised from sprite names, and passTurn then solves it, taps the matching
 * card and waits until the turn's cards are gone. Memory turns go their own way through
 * findAllPairs. Each tap throws away earlier events and restarts the clock in since_, by which
 * expectHeard and waitForNextTurn measure.
 */
#include "tests/games/Child.hpp"

#include <fnmatch.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <stdexcept>

namespace tovalune::test {
namespace {

// A timeline may lose a frame where one step hands over to another.
constexpr double kLateness = 0.04;

bool isItem(const Sprite* sprite) {
  return std::ranges::any_of(
      std::array{"g[hkn][0-9][0-9]*", "p[0-9][0-9].png"},
      [&](const char* pattern) { return fnmatch(pattern, sprite->name().c_str(), 0) == 0; });
}

}  // namespace

// Takes the first run of digits, so "h12.mp3" gives 12 and the 3 of the ending is ignored. A name
// without digits throws.
int numberIn(const std::string& name) {
  return std::stoi(name.substr(name.find_first_of("0123456789")));
}

// The order of the checks matters, because the kinds share sprites. Finding and counting shows
// animals too, so it must be ruled out before plain counting, and both come before the check for
// number cards alone.
TurnKind Child::turnKind() const {
  const bool numbers = app_.shows("gn??");
  const std::size_t pictures = app_.findAll("p[0-9][0-9].png").size();
  if (app_.shows("card[bf]??")) return TurnKind::memory;
  if (app_.shows("gameganatrain.png")) {
    if (numbers) return TurnKind::numberTrain;
    return pictures > 0 ? TurnKind::pictureTrain : TurnKind::kanaTrain;
  }
  if (app_.shows("counttoja.png")) return TurnKind::findAndCount;
  // The box is checked as well because a count of zero shows no animals.
  if (app_.shows("anim*") || app_.shows("numberbox*")) return TurnKind::counting;
  if (numbers) return TurnKind::numberListening;
  if (pictures == 0) return TurnKind::kanaListening;
  return pictures == 1 ? TurnKind::pictureToKana : TurnKind::wordListening;
}

// Needs a turn that has just begun, since some kinds wait for the train or for the spoken
// question. Memory turns have no single answer and are not handled here.
int Child::solve() {
  std::vector<const Sprite*> animals = app_.findAll("anim*");
  switch (turnKind()) {
    case TurnKind::pictureToKana: return numberIn(app_.find("p[0-9][0-9].png").name());
    case TurnKind::counting: return std::ssize(animals);
    case TurnKind::findAndCount: {
      // The animal to look for is also shown as an icon, the highest of them all. It is among the
      // matches itself, so one is taken off.
      const Sprite* icon = std::ranges::max(animals, {}, [](auto* one) { return centre(one).y; });
      return std::ranges::count(animals, icon->name(), &Sprite::name) - 1;
    }
    case TurnKind::kanaTrain:
    case TurnKind::pictureTrain:
    case TurnKind::numberTrain: {
      app_.wait(3.25);
      const std::vector<const Sprite*> items = load();
      const int gap = std::ranges::find(items, nullptr) - items.begin();
      // Numbers rise by one from wagon to wagon. With 5, 6 and then a gap at index 2 the answer is
      // 5 + 2 = 7. If the first wagon is empty, it is one less than the second.
      return gap == 0 ? numberIn(items[1]->name()) - 1 : numberIn(items[0]->name()) + gap;
    }
    default: {
      // Older sounds are dropped first, so that the first effect heard is the question. If none
      // comes within 0.6 seconds, at(0) throws.
      app_.takeEvents();
      app_.wait(0.6);
      return numberIn(app_.takeEffects().at(0));
    }
  }
}

const Sprite* Child::itemOn(const Sprite& holder) const {
  for (const Sprite* sprite : app_.nodes()) {
    // Items that are fully transparent don't count, so a holder with a hidden item is taken as
    // empty and gives null.
    if (isItem(sprite) && sprite->opacity() > 0 && holder.contains(centre(sprite))) return sprite;
  }
  return nullptr;
}

std::vector<const Sprite*> Child::options() const {
  std::vector<const Sprite*> shown = app_.findAll("numbercard?");
  // Each card is replaced by the item lying on it, in the same order. The functions that pick an
  // option use the entries unchecked, so every card has to hold an item by then.
  for (const Sprite*& entry : shown) entry = itemOn(*entry);
  return shown;
}

const Sprite& Child::option(int item) const {
  for (const Sprite* shown : options()) {
    if (numberIn(shown->name()) == item) return *shown;
  }
  throw std::runtime_error("no card shows " + std::to_string(item));
}

const Sprite& Child::optionOtherThan(int item) const {
  const std::vector<const Sprite*> shown = options();
  // Needs at least two cards showing different items, as only the first is compared.
  return *shown[numberIn(shown[0]->name()) == item ? 1 : 0];
}

std::vector<const Sprite*> Child::load() const {
  // An empty wagon stays in the list as null, which is how solve finds the gap.
  std::vector<const Sprite*> items = app_.findAll("gametrain[1-5].png");
  for (const Sprite*& entry : items) entry = itemOn(*entry);
  return items;
}

int Child::turnOver(Vec2 card) {
  tap(card);
  app_.wait(0.3);
  for (const Sprite* symbol : app_.findAll("sp??")) {
    if (symbol->contains(card)) return numberIn(symbol->name());
  }
  throw std::runtime_error("the card did not turn over");
}

// Gives places instead of sprites, so they can still be tapped after cards have turned.
std::vector<Vec2> Child::faceDown() const {
  std::vector<Vec2> places;
  for (const Sprite* back : app_.findAll("cardb??")) places.push_back(centre(back));
  return places;
}

int Child::findAllPairs() {
  // Looks at every card, two at a time, and then takes the pairs that didn't come up by luck.
  std::map<int, std::vector<Vec2>> seen;
  const std::vector<Vec2> cards = faceDown();
  int last = 0;
  // Needs an even number of cards, with each symbol on exactly two of them.
  for (std::size_t i = 0; i < cards.size(); i += 2) {
    const int first = turnOver(cards[i]);
    last = turnOver(cards[i + 1]);
    if (first == last) continue;
    seen[first].push_back(cards[i]);
    seen[last].push_back(cards[i + 1]);
    // Two cards that differ turn back, and this waits for that before the next tap. A lucky pair
    // stays open and is not noted down.
    app_.wait(0.65);
  }
  for (const auto& [symbol, places] : seen) {
    turnOver(places.at(0));
    last = turnOver(places.at(1));
  }
  // The symbol of the pair completed last, whether it was found by luck or from memory.
  return last;
}

void Child::passTurn() {
  if (turnKind() == TurnKind::memory) {
    findAllPairs();
  } else {
    tap(centre(&option(solve())));
  }
  waitForNextTurn();
}

// Returns at once if that kind is already showing. If it never comes, this ends only when a turn
// throws.
void Child::playUpTo(TurnKind kind) {
  while (turnKind() != kind) passTurn();
}

double Child::waitForNextTurn() {
  // Every turn has cards, and they go with it.
  const NodeRef<Sprite> card(const_cast<Sprite&>(app_.find("*card*")));
  if (!app_.waitUntil([&] { return !card; })) throw std::runtime_error("the turn does not end");
  return app_.time() - since_;
}

void Child::tap(Vec2 point) {
  app_.takeEvents();
  // Set before the tap, so that sounds the tap sets off are timed from 0.
  since_ = app_.time();
  app_.tap(point);
}

void Child::expectHeard(const std::vector<Due>& sounds) {
  std::vector<Event> heard = app_.takeEvents();
  // That one belongs to the turn which has just begun.
  std::erase_if(heard, [](const Event& event) { return event.name == "train01.mp3"; });
  std::string all;
  for (const Event& event : heard) all += ' ' + event.name;
  // Stops here when the counts differ, because the loop reads both lists by the same index.
  ASSERT_EQ(heard.size(), sounds.size()) << "heard:" << all;
  for (std::size_t i = 0; i < sounds.size(); ++i) {
    // Due names may be patterns, for sounds that are picked from several.
    EXPECT_EQ(fnmatch(sounds[i].name.c_str(), heard[i].name.c_str(), 0), 0)
        << sounds[i].name << " was due; heard:" << all;
    EXPECT_NEAR(heard[i].time - since_, sounds[i].seconds, kLateness) << heard[i].name;
  }
  // The next call counts from here unless a tap comes first.
  since_ = app_.time();
}

}  // namespace tovalune::test
