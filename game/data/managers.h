// The seven managers that hold the bundles' lists for the whole run. Each is empty until the loader has it
// fill itself, and never changes afterwards. Pick from a list with `engine::at`.
#pragma once

#include <array>
#include <span>

#include "game/data/data_assets.h"
#include "game/data/scene_singleton.h"

namespace game {

/// A manager's lists are views of one data asset, which it keeps in memory.
template <class Manager, class Data>
class DataManager : public SceneSingleton<Manager> {
protected:
    /// An asset that no bundle holds is an Error.
    const Data& loadData();

private:
    engine::Ref<Data> data_;
};

using TemplateSpan = std::span<const engine::Lazy<engine::Template>>;
using SpriteSpan = std::span<const engine::Ref<engine::Sprite>>;

struct GameUIMgr : DataManager<GameUIMgr, Car_GameUI> {
    static constexpr std::string_view kTypeName = "GameUIMgr";

    TemplateSpan GameUI;

    void LoadGameUI();

    /// A new instance of the template `type`, a UIType, under the canvas.
    engine::SceneObject& open(int type) const;
};

struct AndioMgr : DataManager<AndioMgr, GameAudioClip> {
    static constexpr std::string_view kTypeName = "AndioMgr";

    std::span<const engine::Ref<engine::AudioClip>> AudioClips;
    std::array<engine::Ref<engine::AudioClip>, 3> Car_brake;
    std::array<engine::Ref<engine::AudioClip>, 6> Car_idle;

    void Loadsound();

    /// The clip of an AudioType.
    static engine::Ref<engine::AudioClip> clip(int type) { return engine::at(Instance().AudioClips, type); }

private:
    void onCreate() override { Loadsound(); }
};

struct CarMaterialMgr : DataManager<CarMaterialMgr, Car_Material> {
    static constexpr std::string_view kTypeName = "CarMaterialMgr";

    std::span<const engine::Ref<engine::Material>> Car_MatList;

    void Load_CarMat();
};

struct CarMgr : DataManager<CarMgr, Car_DataAsset> {
    static constexpr std::string_view kTypeName = "CarMgr";

    TemplateSpan Car_ModelList;

    void Load_CarMd();
};

struct MapMgr : DataManager<MapMgr, Map_DataAsset> {
    static constexpr std::string_view kTypeName = "MapMgr";

    TemplateSpan Map_ModelList;

    void Load_MapMd();

    /// The index of the map on which `level` is raced: the maps repeat.
    int mapOf(int level) const;
};

struct GameimageMgr : DataManager<GameimageMgr, Game_image> {
    static constexpr std::string_view kTypeName = "GameimageMgr";

    SpriteSpan IM_Material;
    SpriteSpan IM_Car;
    SpriteSpan IM_Car_T;
    SpriteSpan IM_TanChuang;

    void LoadImager();
};

struct CarDateMgr : DataManager<CarDateMgr, PlayerCarDateMgr> {
    static constexpr std::string_view kTypeName = "CarDateMgr";

    std::span<const Car_Date> CarDateMgrlist;

    void Load_CarDate();
};

}  // namespace game
