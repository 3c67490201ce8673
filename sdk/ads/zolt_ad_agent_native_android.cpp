/*
 * Turns advert requests into static calls, by method name, on one Java class that `init` looks up
 * and the later calls share.
 */
#include "sdk/ads/zolt_ad_agent_native_android.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "sdk/core/zolt_constant.h"
#include "sdk/core/zolt_log.h"

namespace sdk {

void ZoltAdAgentNativeAndroid::init() {
    try {
        // If this throws, the optional stays empty, and `call` then skips its requests.
        androidJavaClass.emplace(ZoltConstant::JniClassName);
    } catch (const engine::Error& failure) {
        logInfo("erro JNI类没有找到！ #msg={}", failure.what());
    }
}

void ZoltAdAgentNativeAndroid::initAdConfig() {
    readConfiguration(engine::logPlain);
}

void ZoltAdAgentNativeAndroid::showBannerTimerTask(int location, bool isTimerRefresh) {
    // The location and the refresh flag travel together in one JSON argument.
    call("showBanner", {ZoltAdParame(location, isTimerRefresh).json()});
}

void ZoltAdAgentNativeAndroid::call(const char* method,
                                    std::initializer_list<engine::JavaArgument> arguments) {
    if (androidJavaClass) androidJavaClass->call(method, arguments);
}

}  // namespace sdk
