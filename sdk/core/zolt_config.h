// What start-up takes from the configuration for each platform, and how a value of it is read. Everything
// else is looked up by key when it is needed, through the facade's getters. docs/sdk.md lists the keys.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/json_fwd.h"

namespace sdk {

/// Every value is read through this: a string gives its characters, a number its decimal text, a boolean
/// "True" or "False", an array or object a word for its kind. Null is an Error.
std::string textForm(const engine::Json& value);

/// The text form of a member; a missing one is an Error.
std::string memberText(const engine::Json& object, std::string_view name);

struct ZoltOtherConfig {
    std::string jorn_app_id;  ///< The analytics application id. Without one, nothing is reported over HTTP.
};

struct ZoltWechatConfig {
    std::string appId;
    std::string version = "1.0.0";
    std::string reward_video_pos_id;
    std::shared_ptr<const engine::Json> bannerAdConfigs;
    std::shared_ptr<const engine::Json> intersitialAdConfigs;

    /// Stops at the first of the five that is missing, and logs which.
    bool init_config(const engine::Json& data);
};

struct ZoltNativeAndroidConfig {
    std::string appId;
    std::string version = "1.0.0";
    std::string channel = "1.0.0";

    bool init_config(const engine::Json& data);
};

struct ZoltDebugConfig {
    std::string appId;
    std::string version = "1.0.0";

    bool init_config(const engine::Json&) { return true; }
};

struct ZoltCommonConfig {
    std::optional<ZoltWechatConfig> wechatConfig;
    std::optional<ZoltDebugConfig> debugConfig;
    std::optional<ZoltNativeAndroidConfig> androidConfig;
    ZoltOtherConfig otherConfig;

    /// Makes the object of the running platform; whether `data` is valid for it.
    bool init_local_config(const engine::Json& data);
};

/// The shape of a platform's section of the built-in file, for tools that edit it.
struct LocalConfigModel {
    std::string app_id;
    std::string package_name;
    std::string banner_id;
    std::string intersititial_id;
    std::string reward_video_id;
};

struct LocalConfigJsonArryModel {
    LocalConfigModel wechat;
    LocalConfigModel test;
};

}  // namespace sdk
