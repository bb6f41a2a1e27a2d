/*
 * Shows one picture for 2.5 seconds, fades it out for one more, and then puts the main menu in its
 * place. All three steps are one sequence on the sprite, so the order is fixed. The menu is handed
 * straight to the director, without LoadS.
 */
#include "app/scenes/IntroS.hpp"

#include "app/Platform.hpp"
#include "app/scenes/MenuS.hpp"
#include "engine/scene/Director.hpp"

namespace tovalune {
namespace {

constexpr ByEachPlatform<std::string_view> kPicture{.pad = "Default1024.png",
                                                    .phone1136 = "Default1136.png",
                                                    .phone1024 = "Default1024640.png",
                                                    .phone960 = "Default960.png"};

}  // namespace

IntroS::IntroS() {
  add<Sprite>({.anchor = {0, 0}}, kPicture.get())
      .run(sequence(delay(2.5f), fadeOut(1), call(moveToMenuScene)));
}

void IntroS::moveToMenuScene() { director().replaceScene(MenuS::scene()); }

}  // namespace tovalune
