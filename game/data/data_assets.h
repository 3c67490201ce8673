// The lists that the game reads from its bundles, and the numbers by which it picks from them.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/render/material.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace game {

namespace AudioType {
enum : int {
    BG_AudioClip,  ///< The music.
    BG_WinAudioClip,
    BG_OverAudioClip,
    Car_explode,
    Car_floor,  ///< A landing.
    UI_shopbuy,
    UI_click,
    Car_pozhuang,  ///< A crash.
    Car_idle_a,    ///< The six engines.
    Car_idle_b,
    Car_idle_c,
    Car_idle_d,
    Car_idle_e,
    Car_idle_f,
    Car_brake_a,
    Car_brake_b,
    Car_brake_c,
    kCount
};
}

namespace UIType {
enum : int { Loading, GameMenu, Gameing, Garage, GameImage, kCount };
}

namespace PopupsType {
enum : int { acquiresuccess, failtoget, buysuccess, notmoney, signin, notsignin, signinover, kCount };
}

namespace bundle_file {
inline constexpr char kFolder[] = "/Android/";  ///< Below the streaming assets.
inline constexpr char kUi[] = "gameui.vemraui";
inline constexpr char kMaps[] = "mapprefab.map";
inline constexpr char kCars[] = "carprefab.car";
inline constexpr char kPaints[] = "car_material.car_m";
inline constexpr char kAudio[] = "yinxiao.audioclip";
inline constexpr char kImages[] = "gameimage.image";
inline constexpr char kCarData[] = "gamecardate.date";
}  // namespace bundle_file

/// Templates are large and few are needed at a time, so each is decoded when it is placed.
using TemplateList = std::vector<engine::Lazy<engine::Template>>;
using SpriteList = std::vector<engine::Ref<engine::Sprite>>;

struct Car_GameUI : engine::Asset {
    static constexpr std::string_view kTypeName = "Car_GameUI";
    static constexpr char kAssetName[] = "Car_GameUI.asset";

    TemplateList Car_UIlist;  ///< By UIType.

    void describe(engine::Archive& archive) override { archive(Car_UIlist); }
};

struct Map_DataAsset : engine::Asset {
    static constexpr std::string_view kTypeName = "Map_DataAsset";
    static constexpr char kAssetName[] = "MapObj.asset";

    TemplateList MapList;  ///< In the order of the path registry.

    void describe(engine::Archive& archive) override { archive(MapList); }
};

struct Car_DataAsset : engine::Asset {
    static constexpr std::string_view kTypeName = "Car_DataAsset";
    static constexpr char kAssetName[] = "CarObj.asset";

    TemplateList CarList;

    void describe(engine::Archive& archive) override { archive(CarList); }
};

struct Car_Material : engine::Asset {
    static constexpr std::string_view kTypeName = "Car_Material";
    static constexpr char kAssetName[] = "Car_Material.asset";

    std::vector<engine::Ref<engine::Material>> Car_Materiallist;  ///< The paints.

    void describe(engine::Archive& archive) override { archive(Car_Materiallist); }
};

struct GameAudioClip : engine::Asset {
    static constexpr std::string_view kTypeName = "GameAudioClip";
    static constexpr char kAssetName[] = "GameAudioClip.asset";

    std::vector<engine::Ref<engine::AudioClip>> AudioClipList;  ///< By AudioType.

    void describe(engine::Archive& archive) override { archive(AudioClipList); }
};

struct Game_image : engine::Asset {
    static constexpr std::string_view kTypeName = "Game_image";
    static constexpr char kAssetName[] = "Game_image.asset";

    SpriteList IM_Material;   ///< The garage's pictures of the paints,
    SpriteList IM_Car;        ///< the cars
    SpriteList IM_Car_T;      ///< and the wheel styles.
    SpriteList IM_TanChuang;  ///< The popups, by PopupsType.

    void describe(engine::Archive& archive) override { archive(IM_Material, IM_Car, IM_Car_T, IM_TanChuang); }
};

/// One car model. Its speeds are as the speedometer shows them: three times the world's units a second.
struct Car_Date : engine::Asset {
    static constexpr std::string_view kTypeName = "Car_Date";

    int ID = 0;
    std::string Name;
    int Price = 0;
    int starlevel = 0;   ///< 0 to 5.
    float speed = 0;     ///< At full throttle.
    float speedUp = 0;   ///< Acceleration.
    float speedMax = 0;  ///< With nitro.

    void describe(engine::Archive& archive) override {
        archive(ID, Name, Price, starlevel, speed, speedUp, speedMax);
    }
};

struct PlayerCarDateMgr : engine::Asset {
    static constexpr std::string_view kTypeName = "PlayerCarDateMgr";
    static constexpr char kAssetName[] = "CarDateMgr.asset";

    std::vector<Car_Date> CarDateMgrlist;

    void describe(engine::Archive& archive) override { archive(CarDateMgrlist); }
};

/// Advert unit ids, for a publisher that keeps them in a bundle. The game reads none.
struct AdvertisingID : engine::Asset {
    static constexpr std::string_view kTypeName = "AdvertisingID";

    std::string bannerID;
    std::string stimulateID;
    std::string tablescreenID;

    void describe(engine::Archive& archive) override { archive(bannerID, stimulateID, tablescreenID); }
};

}  // namespace game
