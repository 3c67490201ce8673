// Loads the seven bundles one after another, has the managers fill themselves, and then raises the flag that
// the loading bar waits for. If anything is missing the flag stays down and the bar holds.
#pragma once

#include <array>

#include "engine/assets/bundle.h"
#include "game/data/scene_singleton.h"

namespace game {

class LoadABController : public SceneSingleton<LoadABController> {
public:
    static constexpr std::string_view kTypeName = "LoadABController";

    // Each holds its bundle once that has loaded.
    std::shared_ptr<engine::Bundle> Audio_bundleLoadRequest;
    std::shared_ptr<engine::Bundle> Map_bundleLoadRequest;
    std::shared_ptr<engine::Bundle> Car_bundleLoadRequest;
    std::shared_ptr<engine::Bundle> GameUI_bundleLoadRequest;
    std::shared_ptr<engine::Bundle> Car_M_bundleLoadRequest;
    std::shared_ptr<engine::Bundle> Game_IM_bundleLoadRequest;
    std::shared_ptr<engine::Bundle> Game_date_bundleLoadRequest;
    bool IsLoad = false;

    engine::Routine AssetLoad(std::string CarName, std::string MapName, std::string AudioName,
                              std::string GameUI, std::string Car_M_Name, std::string Game_IMName,
                              std::string Game_dateName);

    static std::string getAssetsBundlePath();

    /// The first asset of that name and type, in load order, or nothing. Reaching a bundle that did not load
    /// is an Error.
    template <class T>
    engine::Ref<T> loadAb(std::string_view AssetName) {
        return std::static_pointer_cast<const T>(loadAb(AssetName, engine::AssetType::of<T>()));
    }

private:
    void onCreate() override;
    engine::Ref<engine::Asset> loadAb(std::string_view name, engine::AssetType type);
};

struct LoadMgr : SceneSingleton<LoadMgr> {
    static constexpr std::string_view kTypeName = "LoadMgr";

    /// Fills the seven data managers.
    void Load();
};

}  // namespace game
