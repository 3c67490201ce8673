/*
 * Adds frame time to a bar and, at the hold point, uses a one-shot flag so that the world is built
 * once however many frames the rest of the bar takes.
 */
#include "game/ui/loading_panel.h"

#include "game/data/layout.h"
#include "game/launch/game.h"
#include "game/launch/load_ab_controller.h"
#include "game/ui/adverts.h"

namespace game {
namespace {

constexpr float kFillPerSecond = 0.2f;
constexpr double kHold = 0.8;

}  // namespace

void UILoadIngPanel::onStart() {
    Gameloading = engine::scene().find(scene_name::kLoadingBar).get<engine::UiImage>();
    PlayeGame = true;
}

void UILoadIngPanel::loading() {
    Loading += engine::scene().clock.deltaTime() * kFillPerSecond;
    // As a float the clamped 0.8 is slightly above the double 0.8, so it passes this test again
    // next frame.
    if (Loading >= kHold && !LoadABController::Instance().IsLoad) {
        Loading = static_cast<float>(kHold);
    } else if (Loading >= kHold) {
        if (std::exchange(PlayeGame, false)) {
            Game::Instance().GameStart();
            showBannerWithInterstitial("isInterstitial_home");
        }
        if (Loading >= 1) object().destroy();
    }
    Gameloading->fillAmount = Loading;
}

}  // namespace game
