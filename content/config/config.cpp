/*
 * Puts the built-in configuration together as JSON and wraps its text in a text asset.
 * `everythingOff` supplies the shared switches and times, which go alone into the `test` section
 * and on top of the app's own keys into `wechat`.
 */
#include "content/config/config.h"

#include "engine/platform/json.h"
#include "sdk/ads/ad_types.h"

namespace content {
namespace {

using engine::Json;

Json everythingOff() {
    Json locations = Json::array();
    // Both ends are included, so each value from `None` to `Over` gets an entry of its own; the
    // loop relies on them being consecutive.
    for (int location = sdk::ZoltAdLocation::None; location <= sdk::ZoltAdLocation::Over; ++location) {
        locations.push_back(
            {{"location", location}, {"show_banner_ad", false}, {"show_intersitial_ad", false}});
    }
    return {
        {"ad_location_configs", locations},
        {"first_show_ad_time", 0},
        {"banner_refresh_time", 0},
        {"native_icon_refresh_time", 0},
        {"interval_time_show_cp", 0},
        {"interstitial_show_interval_time", 0},
        {"interstitial_delay_show_time", 0},
        {"auto_video_interval", 0},
        {"is_privacy", false},
        {"is_more_game", false},
        {"show_log_to_console", false},
        {"isInterstitial_home", "false"},
        {"isInterstitial_Shop", "false"},
        {"isInterstitial_GoldCoins", "false"},
        {"isInterstitial_Set_water", "false"},
        {"isInterstitial_sign", "false"},
    };
}

Json miniGameSection() {
    Json section = {{"app_id", "fourlane"},
                    {"version", "1.0.0"},
                    {"reward_video_pos_id", ""},
                    {"banner_configs", Json::array()},
                    {"interstitial_configs", Json::array()}};
    // `update` overwrites keys that exist already, but the two sets share none, so the five above
    // survive.
    section.update(everythingOff());
    return section;
}

}  // namespace

engine::Ref<engine::TextAsset> builtInConfig() {
    const Json file = {
        {"other", {{"jorn_app_id", "fourlane"}}}, {"wechat", miniGameSection()}, {"test", everythingOff()}};
    return engine::share(engine::TextAsset(engine::jsonText(file)));
}

}  // namespace content
