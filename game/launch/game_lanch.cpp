/*
 * Runs the start-up chain. openScene registers the component types and places the stored scene,
 * and the GameLanch created with it does the rest in onCreate: it places the loading screen,
 * prepares the UI sound source, hooks up the SDK, and adds the bundle loader and the loading bar.
 * The sound functions are static and work through the shared AudioUI handle, so they need onCreate
 * to have run.
 */
#include "game/launch/game_lanch.h"

#include "engine/assets/resources.h"
#include "game/data/layout.h"
#include "game/data/managers.h"
#include "game/launch/load_ab_controller.h"
#include "game/race/camera_clearance.h"
#include "game/ui/loading_panel.h"
#include "game/ui/shared_state.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/launch.h"

namespace game {
namespace {

using engine::scene;

engine::SceneObject& placeResource(const char* resource, const char* parent) {
    return scene().instantiate(*engine::Resources::current().load<engine::Template>(resource),
                               &scene().find(parent));
}

void showWidgets() {
    sdk::ZoltAdParame privacy;
    privacy.parent = scene().find(scene_name::kPrivacyWidget);
    privacy.right = 0;
    privacy.bottom = 200;
    sdk::ZoltUtils::showPrivacyWidget(&privacy);

    sdk::ZoltAdParame moreGames;
    moreGames.parent = scene().find(scene_name::kMoreGamesWidget);
    moreGames.left = 0;
    moreGames.top = 150;
    moreGames.scale = 0.8f;
    sdk::ZoltUtils::showMoreGamesWidget(&moreGames);
}

void playUiSound(int type) {
    // A request made while a sound plays is dropped, not queued. Only the music switch is tested
    // here; the voice switch acts through onFrame, which enables or disables the source itself.
    if (GameLanch::AudioUI->playing() || !MenuCounters::IsBGmusic) return;
    GameLanch::AudioUI->clip = AndioMgr::clip(type);
    GameLanch::AudioUI->play();
}

}  // namespace

void registerComponents() {
    sdk::registerComponents();
    engine::registerComponent<GameLanch, CameraClearance>();
}

void openScene() {
    registerComponents();
    const auto stored = engine::Resources::current().load<engine::Template>(resource::kScene);
    for (const engine::Template& object : stored->children) scene().instantiate(object);
}

void GameLanch::onCreate() {
    SceneSingleton::onCreate();
    PlayeAsource = true;
    placeResource(resource::kWind, scene_name::kCamera);
    Loading = placeResource(resource::kLoading, scene_name::kCanvas);

    AudioUI = scene().find(scene_name::kUiCamera).get<engine::AudioSource>();
    AudioUI->loop = false;
    AudioUI->volume = 1;

    // The picture is looked up when the SDK asks, so the hook can be set now although the image
    // manager is filled only after the bundles have loaded.
    sdk::ZoltUtils::popupPicture = [](int type) {
        return engine::at(GameimageMgr::Instance().IM_TanChuang, type);
    };
    scene().find(scene_name::kSdkHolder).child(0).setActive(true);
    sdk::ZoltUtils::registerServerInitEvent(showWidgets);

    // The loader goes on before the bar, which waits for the loader's flag.
    object().add<LoadABController>();
    Loading->setActive(true);
    LoadingGame();
}

void GameLanch::onFrame() {
    AudioUI->setEnabled(MenuCounters::Isvoice);
}

void GameLanch::LoadingGame() {
    Loading->add<UILoadIngPanel>();
}

void GameLanch::AudioPlayUI() {
    playUiSound(AudioType::UI_click);
}

void GameLanch::AudioBuyUI() {
    playUiSound(AudioType::UI_shopbuy);
}

}  // namespace game
