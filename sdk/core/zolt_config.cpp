/*
 * Fills the settings of the running platform from JSON and turns single JSON values into text.
 * init_local_config creates one platform's object and lets its init_config read the members:
 * WeChat fails on a missing one, Android keeps its defaults. Text goes through memberText, which
 * throws on null.
 */
#include "sdk/core/zolt_config.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "engine/platform/value_text.h"
#include "sdk/platform/plat_utils.h"

namespace sdk {
namespace {

using engine::Json;

bool hasRequired(const Json& data, const char* name) {
    // Presence is enough here: a null member passes, then throws in memberText if text is wanted.
    if (data.contains(name)) return true;
    engine::logError(fmt::format("本地配置数据不包含‘{}’字段，联系运营获取并配置", name));
    return false;
}

bool takeRequired(const Json& data, const char* name, std::string& text) {
    if (!hasRequired(data, name)) return false;
    text = memberText(data, name);
    return true;
}

bool takeRequired(const Json& data, const char* name, std::shared_ptr<const Json>& value) {
    if (!hasRequired(data, name)) return false;
    value = std::make_shared<const Json>(data.at(name));
    return true;
}

}  // namespace

std::string textForm(const Json& value) {
    if (value.is_null()) engine::fail("a JSON null has no text");
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::string(engine::boolText(value.get<bool>()));
    if (value.is_number_float()) return engine::doubleText(value.get<double>());
    // Structured values give only their kind, such as "JSON array"; integers are left for the last
    // line.
    if (value.is_structured()) return fmt::format("JSON {}", value.type_name());
    return engine::jsonText(value);
}

std::string memberText(const Json& object, std::string_view name) {
    const Json& value = engine::member(object, name);
    if (value.is_null()) engine::fail("the JSON member \"{}\" is null", name);
    return textForm(value);
}

bool ZoltWechatConfig::init_config(const Json& data) {
    // The chain stops at the first failure, so members read before it keep their new values.
    return takeRequired(data, "app_id", appId) && takeRequired(data, "banner_configs", bannerAdConfigs) &&
           takeRequired(data, "version", version) &&
           takeRequired(data, "reward_video_pos_id", reward_video_pos_id) &&
           takeRequired(data, "interstitial_configs", intersitialAdConfigs);
}

bool ZoltNativeAndroidConfig::init_config(const Json& data) {
    if (data.contains("app_id")) appId = memberText(data, "app_id");
    if (data.contains("version")) version = memberText(data, "version");
    // A channel given here also goes to PlatUtils::native_channel; an absent one leaves that as it
    // was.
    if (data.contains("channel")) PlatUtils::native_channel = channel = memberText(data, "channel");
    return true;
}

bool ZoltCommonConfig::init_local_config(const Json& data) {
    // emplace replaces an earlier object with fresh defaults, and the new one remains even when
    // init_config returns false.
    if (PlatUtils::isWechat) return wechatConfig.emplace().init_config(data);
    if (PlatUtils::isAndroid()) return androidConfig.emplace().init_config(data);
    debugConfig.emplace();
    return true;
}

}  // namespace sdk
