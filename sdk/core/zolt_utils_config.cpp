// The facade's configuration: loading it and reading it by key.
#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/platform/json.h"
#include "engine/platform/value_text.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/platform/android_java_class_helper.h"
#include "sdk/platform/plat_utils.h"

namespace sdk {
namespace {

using engine::Json;

/// Only an object can be a configuration.
std::shared_ptr<const Json> asConfig(const Json& value) {
    // Makes a copy, so a section taken from a larger document stays valid once that document is
    // released. An array, a number or null gives a null pointer, which init treats as a failed
    // start-up.
    return value.is_object() ? std::make_shared<const Json>(value) : nullptr;
}

std::string localConfigText() {
    if (ZoltUtils::replacementConfig) return *ZoltUtils::replacementConfig;
    return engine::Resources::current().load<engine::TextAsset>(ZoltConstant::ConfigResource)->text;
}

bool hasOrLog(std::string_view key) {
    const bool present = ZoltUtils::checkConfigHashKey(key);
    if (!present) logInfo("配置中没有{}参数！", key);
    return present;
}

template <class T>
T parsedValue(std::string_view key, T defaultValue, T (*parse)(std::string_view)) {
    // A missing key is logged and gives the default; a key that is present never falls back to it.
    // Text that the parser rejects, such as "abc" for an int, becomes an Error that names the key.
    if (!hasOrLog(key)) return defaultValue;
    try {
        return parse(ZoltUtils::getConfigStrValue(key));
    } catch (const engine::Error& failure) {
        engine::fail("the setting \"{}\" cannot be read: {}", key, failure.what());
    }
}

}  // namespace

std::shared_ptr<const Json> ZoltUtils::loadConfig() {
    // The Java side hands out the settings object itself, so there is no section to select and no
    // jorn_app_id to fetch here.
    if (PlatUtils::isAndroid()) {
        const std::string text = AndroidJavaClassHelper::Instance().callForText("getLocalConfig");
        logInfo("获取到原生端服务器配置:{}", text);
        return asConfig(engine::parseJson(text));
    }

    // The whole document is parked in the static member because `other` refers into it. init then
    // overwrites the member with the section returned below, or with null on failure, after which
    // every lookup reports its key as missing.
    configJsonData = std::make_shared<const Json>(engine::parseJson(localConfigText()));
    const Json& other = engine::member(*configJsonData, "other");
    if (!other.contains("jorn_app_id")) {
        engine::logError("jorn_app_id 未配置！组件不执行初始化！");
        return nullptr;
    }
    config->otherConfig.jorn_app_id = memberText(other, "jorn_app_id");
    return asConfig(engine::member(*configJsonData, PlatUtils::isWechat ? "wechat" : "test"));
}

bool ZoltUtils::checkConfigHashKey(std::string_view key) {
    return configJsonData && configJsonData->contains(std::string(key));
}

std::string ZoltUtils::getConfigStrValue(std::string_view key, std::string defaultValue) {
    return checkConfigHashKey(key) ? memberText(*configJsonData, key) : std::move(defaultValue);
}

int ZoltUtils::getConfigIntValue(std::string_view key, int defaultValue) {
    return parsedValue(key, defaultValue, engine::parseInt);
}

float ZoltUtils::getConfigFloatValue(std::string_view key, float defaultValue) {
    return parsedValue(key, defaultValue, engine::parseFloat);
}

bool ZoltUtils::getConfigBooleanValue(std::string_view key, bool defaultValue) {
    return parsedValue(key, defaultValue, engine::parseBool);
}

const Json& ZoltUtils::getConfigJsonArryValue(std::string_view key) {
    // Static because the caller receives a reference, which must outlive this call.
    static const Json kEmpty = engine::emptyJson();
    return hasOrLog(key) ? engine::member(*configJsonData, key) : kEmpty;
}

}  // namespace sdk
