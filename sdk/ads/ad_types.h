// The values in which the game, the advert manager and its agents speak of adverts.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/scene_object.h"

namespace sdk {

/// Where in the game an advert is asked for. Locations travel as plain integers.
struct ZoltAdLocation {
    static constexpr int None = 0;
    static constexpr int Home = 1;
    static constexpr int Level = 2;
    static constexpr int Skin = 3;
    static constexpr int Game = 4;
    static constexpr int Pause = 5;
    static constexpr int Over = 6;
};

/// One advert request, or the placement of one of the SDK's views.
struct ZoltAdParame {
    static constexpr float kUnset = -1;

    int location = ZoltAdLocation::None;
    bool isTimeRefresh = false;  ///< A refresh timer is sending the banner again.
    engine::Handle<engine::SceneObject> parent;

    // Canvas units from the parent's edges; a negative one is unset. Top wins over bottom, left over right.
    float left = kUnset;
    float top = kUnset;
    float right = kUnset;
    float bottom = kUnset;

    float scale = 1;
    int winSizeWidth = 0;  ///< Pixels, when the parameter was made.
    int winSizeHeight = 0;

    ZoltAdParame() { takeScreenSize(); }
    explicit ZoltAdParame(int location, bool isTimeRefresh = false);
    explicit ZoltAdParame(engine::SceneObject* parent, float left = kUnset, float top = 1, float right = 1,
                          float bottom = kUnset, float scale = 1);

    void takeScreenSize();

    /// For the log.
    std::string text() const;

    /// For the Java side and the mini-game hooks. The parent is always null in it.
    std::string json() const;
};

/// The advert switches of one location. A location that the configuration does not list has the defaults.
struct ZoltAdConfig {
    int location = -1;
    bool show_banner_ad = true;
    bool show_intersitial_ad = true;

    /// For the log.
    std::string text() const;
};

/// What to do when a rewarded video ends. At most one of the two runs, at once or in a later frame.
struct RewardVideoCallBack {
    std::function<void()> onSuccess;  ///< It was watched to its end.
    std::function<void(const std::string& reason)> onFail;
};

/// The reason given when a rewarded video cannot be shown at all.
inline constexpr char kVideoLoadFailed[] = "激励视频加载失败！";

}  // namespace sdk
