/*
 * Points each manager's lists at its data asset. Every Load method goes through loadData, which
 * stores the asset before the lists are taken, since a span keeps nothing alive by itself.
 */
#include "game/data/managers.h"

#include "game/data/layout.h"
#include "game/launch/load_ab_controller.h"

namespace game {

template <class Manager, class Data>
const Data& DataManager<Manager, Data>::loadData() {
    engine::Ref<Data> data = LoadABController::Instance().loadAb<Data>(Data::kAssetName);
    if (!data) engine::fail("no bundle holds {}", Data::kAssetName);
    // May free the asset held before, so after a repeat load the spans taken from it must be set
    // again.
    data_ = std::move(data);
    return *data_;
}

void GameUIMgr::LoadGameUI() {
    GameUI = loadData().Car_UIlist;
}

engine::SceneObject& GameUIMgr::open(int type) const {
    return engine::scene().instantiate(*engine::at(GameUI, type).load(),
                                       &engine::scene().find(scene_name::kCanvas));
}

void AndioMgr::Loadsound() {
    AudioClips = loadData().AudioClipList;
    // Relies on the brake clips being consecutive in AudioType, as the idle clips below are.
    for (int i = 0; i < std::ssize(Car_brake); ++i)
        Car_brake[i] = engine::at(AudioClips, AudioType::Car_brake_a + i);
    for (int i = 0; i < std::ssize(Car_idle); ++i)
        Car_idle[i] = engine::at(AudioClips, AudioType::Car_idle_a + i);
}

void CarMaterialMgr::Load_CarMat() {
    Car_MatList = loadData().Car_Materiallist;
}

void CarMgr::Load_CarMd() {
    Car_ModelList = loadData().CarList;
}

void MapMgr::Load_MapMd() {
    Map_ModelList = loadData().MapList;
}

int MapMgr::mapOf(int level) const {
    if (Map_ModelList.empty()) engine::fail("there are no maps");
    // Levels count from 1: with 5 maps, level 5 gives 4 and level 6 gives 0 again.
    return (level - 1) % static_cast<int>(Map_ModelList.size());
}

void GameimageMgr::LoadImager() {
    const Game_image& images = loadData();
    IM_Material = images.IM_Material;
    IM_Car = images.IM_Car;
    IM_Car_T = images.IM_Car_T;
    IM_TanChuang = images.IM_TanChuang;
}

void CarDateMgr::Load_CarDate() {
    CarDateMgrlist = loadData().CarDateMgrlist;
}

}  // namespace game
