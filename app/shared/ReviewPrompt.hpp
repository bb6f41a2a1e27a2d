#pragma once

#include "app/CommonS.hpp"

namespace tovalune {

/// The way home from an activity, which now and then stops to ask for a review in the store.
class ReviewPrompt {
 public:
  /// The prompt appears in the scene at that z.
  ReviewPrompt(CommonS& scene, int z) : scene_(scene), z_(z) {}
  ReviewPrompt(const ReviewPrompt&) = delete;
  ReviewPrompt& operator=(const ReviewPrompt&) = delete;

  /// All that the home button does: its sound, then either the prompt or the main menu.
  void moveToHome();

  /// While it shows, the scene's menu is disabled and no new touch reaches what lies under it.
  bool reviewPopupShown() const { return static_cast<bool>(popup_); }

 private:
  void showReviewPopup();
  void reviewnow();
  void reviewlater();

  CommonS& scene_;
  int z_;
  NodeRef<Node> popup_;
};

}  // namespace tovalune
