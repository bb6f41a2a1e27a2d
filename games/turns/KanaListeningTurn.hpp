#pragma once

#include "games/props/HintStrip.hpp"
#include "games/turns/ListeningTurn.hpp"

namespace tovalune::games {

/// Listening for a kana, with its neighbours in the syllabary as a hint.
class KanaListeningTurn final : public ListeningTurn {
 public:
  KanaListeningTurn(const Stage& stage, const Choice& choice, Script script)
      : ListeningTurn(stage, choice, kanaListening(script)),
        hintStrip_(add<HintStrip>({}, choice.target(), script)) {}

 private:
  void reveal(Answer given) override {
    ListeningTurn::reveal(given);
    hintStrip_.reveal();
  }

  HintStrip& hintStrip_;
};

}  // namespace tovalune::games
