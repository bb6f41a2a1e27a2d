/*
 * Speaks the target twice as the question and twice again as the answer. Both use the same two
 * cues, which CardTurn::tap() cancels in between, so a late repeat of the question can't run into
 * the answer.
 */
#include "games/turns/ListeningTurn.hpp"

#include "games/props/GameBar.hpp"

namespace tovalune::games {

ListeningTurn::ListeningTurn(const Stage& stage, const Choice& choice, const Listening& listening)
    : CardTurn(stage, choice, listening.subject, listening.cards), listening_(listening) {
  // Needs listening_ and the base's choice, both set by now.
  speakTwice();
}

void ListeningTurn::reveal(Answer given) {
  if (given == Answer::right) playEffect("correct.mp3");
  if (listening_.label != nullptr) fadeInLabel(listening_.label(target()), onGameBar());
  speakTwice();
  nextTurnAfter(listening_.nextTurnSeconds);
}

void ListeningTurn::speakTwice() {
  const std::string sound = listening_.subject.sound(target());
  soundLetterPronunciation_.play(sound, 0.5f);
  soundLetterPronunciation2_.play(sound, 2.3f);
}

}  // namespace tovalune::games
