/*
 * Loads the bundles in the order of one slot table and answers asset lookups by walking the same
 * table. onCreate starts the routine AssetLoad, which waits for one bundle at a time and stores it
 * in the slot's member. After the last slot it has LoadMgr fill the managers and then raises
 * IsLoad. A failed bundle either ends the routine with the flag down or is logged and passed over,
 * as its slot says.
 */
#include "game/launch/load_ab_controller.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "game/data/managers.h"

namespace game {
namespace {

struct BundleSlot {
    std::shared_ptr<engine::Bundle> LoadABController::*bundle;
    const char* failure;
    bool failureEndsLoading;
};

/// In load order, which is also the order of search.
constexpr std::array<BundleSlot, 7> kSlots{{
    {&LoadABController::GameUI_bundleLoadRequest, "无法加载UI", false},
    {&LoadABController::Map_bundleLoadRequest, "无法加载地图", true},
    {&LoadABController::Car_bundleLoadRequest, "无法加载汽车", false},
    {&LoadABController::Car_M_bundleLoadRequest, "无法加载材质", false},
    {&LoadABController::Audio_bundleLoadRequest, "无法加载音乐", true},
    {&LoadABController::Game_IM_bundleLoadRequest, "无法图片", true},
    {&LoadABController::Game_date_bundleLoadRequest, "无法赛车数据", true},
}};

}  // namespace

void LoadABController::onCreate() {
    using namespace bundle_file;
    SceneSingleton::onCreate();
    IsLoad = false;
    // The arguments follow AssetLoad's parameter order, not the load order. All are strings, so a
    // swapped pair would still compile.
    startRoutine(AssetLoad(kCars, kMaps, kAudio, kUi, kPaints, kImages, kCarData));
}

std::string LoadABController::getAssetsBundlePath() {
    return engine::Resources::current().streamingAssetsPath().string() + bundle_file::kFolder;
}

engine::Routine LoadABController::AssetLoad(std::string CarName, std::string MapName, std::string AudioName,
                                            std::string GameUI, std::string Car_M_Name,
                                            std::string Game_IMName, std::string Game_dateName) {
    const std::string assetpath = getAssetsBundlePath();
    // Puts the names into the order of kSlots: entry i must be the file of slot i, as MapName at 1
    // belongs to the map slot.
    const std::array files{GameUI, MapName, CarName, Car_M_Name, AudioName, Game_IMName, Game_dateName};
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        engine::BundleRequest request(assetpath + files[i], engine::Resources::current().waitForBundles);
        co_await engine::completion(request);
        if ((this->*kSlots[i].bundle = request.take())) continue;
        engine::logPlain(kSlots[i].failure + files[i]);
        if (kSlots[i].failureEndsLoading) co_return;
    }
    // Filled before the flag goes up, so that whoever sees IsLoad finds the managers ready.
    LoadMgr::Instance().Load();
    IsLoad = true;
    co_await engine::nextFrame();
}

engine::Ref<engine::Asset> LoadABController::loadAb(std::string_view name, engine::AssetType type) {
    for (const BundleSlot& slot : kSlots) {
        const auto& bundle = this->*slot.bundle;
        // Only a name not found in the earlier slots gets this far. With slot 3 empty, assets in
        // slots 0 to 2 are still found.
        if (!bundle) engine::fail("the search for {} reached a bundle that has not loaded", name);
        if (engine::Ref<engine::Asset> asset = bundle->load(name, type)) return asset;
    }
    engine::logPlain("空");
    return nullptr;
}

void LoadMgr::Load() {
    GameUIMgr::Instance().LoadGameUI();
    AndioMgr::Instance().Loadsound();
    CarMaterialMgr::Instance().Load_CarMat();
    CarMgr::Instance().Load_CarMd();
    MapMgr::Instance().Load_MapMd();
    GameimageMgr::Instance().LoadImager();
    CarDateMgr::Instance().Load_CarDate();
}

}  // namespace game
