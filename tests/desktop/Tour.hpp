#pragma once

#include <optional>
#include <string>

#include "tests/desktop/Desktop.hpp"

namespace tovalune::test {

/// How long a tour stays in each quiz.
enum class QuizPlay {
  firstTurn,
  /// As a child who guesses, every kind of turn: the options are tapped one after another.
  everyKindOfTurn,
};

/// Clicks from the main menu of a freshly started app into each activity and out again, through
/// both quizzes and the review prompt. Gives the picture that it waited for in vain, if any.
[[nodiscard]] std::optional<std::string> tourEveryScene(Desktop& desktop,
                                                        QuizPlay play = QuizPlay::firstTurn);

}  // namespace tovalune::test
