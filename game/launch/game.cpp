/*
 * Builds the world of a race and takes it down again. EnterGameScene places the map first, because
 * the cars stand on its start slots: slot 0 is the player's and the rest are the rivals'.
 * CarShow_T also swaps the player's car at that slot. One world must be torn down before the next
 * is entered, as the map and cars are found by their position below their holders.
 */
#include "game/launch/game.h"

#include "engine/core/heap.h"
#include "game/data/managers.h"
#include "game/data/player_model.h"
#include "game/launch/car_assembly.h"
#include "game/launch/teko_extension.h"
#include "game/race/aimove.h"
#include "game/race/player_move.h"
#include "game/race/smooth_follow.h"
#include "game/ui/loading_panel.h"
#include "game/ui/menu_panel.h"

namespace game {

using engine::Keep;
using engine::scene;
using engine::SceneObject;

SceneObject& Game::map() {
    return scene().find(scene_name::kMap).child(0);
}

void Game::EnterGameScene() {
    engine::returnFreedMemory();  // The last world is gone, and the next is one of the largest things taken.
    GameUIMgr::Instance().open(UIType::GameMenu).add<UIGameMenuPanel>();

    const PlayerModel& saved = PlayerModel::Date();
    const MapMgr& maps = MapMgr::Instance();
    SceneObject& mapHolder = scene().find(scene_name::kMap);
    SceneObject& newMap =
        scene().instantiate(*engine::at(maps.Map_ModelList, maps.mapOf(saved.gamepass)).load());
    newMap.setParent(&mapHolder, Keep::WorldPose);
    // Parenting kept the template's own pose; now its position alone is replaced by the holder's.
    newMap.setPosition(mapHolder.position());
    Map_origin =
        TEKOExtension::GetComponentsInRealChildren<SceneObject>(map().child(map_layout::kStartSlots));

    CarShow_T(saved.nowCar, saved.nowCar_T, saved.nowCar_M);
    // Six slots give five rivals, the number that tearDownWorld removes.
    for (std::size_t slot = 1; slot < Map_origin.size(); ++slot) placeRival(*Map_origin[slot]);

    Playercar->add<engine::AudioListener>();
    scene().find(scene_name::kCamera).add<SmoothFollow>();
}

void Game::placeRival(const SceneObject& slot) {
    const int wheels = scene().random.range(0, kWheelStyleCount);
    const int model = scene().random.range(0, kCarModelCount);
    const int paint = scene().random.range(0, kPaintCount);

    SceneObject& car = instantiateCar(model);
    paintCar(car, paint);
    car.setParent(&scene().find(scene_name::kRivals), Keep::WorldPose);
    car.setPosition(slot.position());
    car.add<Aimove>();
    fitWheels(car, wheels);
}

void Game::CarShow_T(int car, int car_t, int car_m) {
    // Without a car in place the saved model is used and the argument ignored; wheels and paint
    // follow the arguments either way.
    const int model = Playercar ? car : PlayerModel::Date().nowCar;
    if (Playercar) Playercar->destroy();
    Playercar = instantiateCar(model);
    Playercar->setParent(&scene().find(scene_name::kPlayerCar), Keep::WorldPose);
    fitWheels(*Playercar, car_t);
    paintCar(*Playercar, car_m);
    Playercar->setPosition(engine::at(Map_origin, 0)->position());
    Playercar->add<PlayerMove>();
}

void Game::tearDownWorld() {
    map().destroyNow();
    scene().find(scene_name::kPlayerCar).child(0).destroyNow();
    // Each removal brings the next rival to child 0, so it has to take effect at once.
    for (int rival = 0; rival < kRivalCount; ++rival) scene().find(scene_name::kRivals).child(0).destroyNow();
    // The camera outlives the world, so its follower is removed separately, and EnterGameScene
    // adds a new one.
    scene().find(scene_name::kCamera).get<SmoothFollow>().destroy();
}

void Game::showLoading() {
    GameUIMgr::Instance().open(UIType::Loading).add<UILoadIngPanel>();
}

}  // namespace game
