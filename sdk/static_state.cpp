/*
 * Puts the SDK's shared statics back to their start values, grouped by the class that owns them,
 * and releases the objects they hold.
 */
#include "sdk/static_state.h"

#include "sdk/ads/zolt_ad_agent_native_android.h"
#include "sdk/analytics/zolt_game_analytics.h"
#include "sdk/core/zolt_timer.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/platform/android_java_class_helper.h"
#include "sdk/platform/plat_utils.h"

namespace sdk {

void resetStaticState() {
    ZoltUtils::adManager.reset();
    ZoltUtils::zoltTool.reset();
    ZoltUtils::instance = {};
    ZoltUtils::configJsonData.reset();
    ZoltUtils::show_log_to_console = false;
    ZoltUtils::luanch_time = 0;
    ZoltUtils::commonIsInit = false;
    ZoltUtils::config.reset();
    ZoltUtils::_moreGamesWidget = {};
    ZoltUtils::_privacyWidget = {};
    ZoltUtils::serverInitEvents.clear();
    ZoltUtils::replacementConfig.reset();
    ZoltUtils::popupPicture = nullptr;

    ZoltTimer::_components.clear();
    // Tags count on from kTagsBefore, not from zero.
    ZoltTimer::_tagCount = ZoltTimer::kTagsBefore;
    ZoltTimer::lateChannel.clear();
    ZoltTimer::_inited = false;

    ZoltGameAnalytics::eventAdList.clear();
    ZoltGameAnalytics::isProcessQueue = false;
    ZoltGameAnalytics::cur_level = 0;
    ZoltGameAnalytics::host.clear();

    ZoltAdManager::customAgent = nullptr;
    // These three repeat the initialisers in plat_utils.h. A default changed there must be changed
    // here too, or a second start in the same process would differ from the first.
    PlatUtils::platform = Platform::Editor;
    PlatUtils::isWechat = false;
    PlatUtils::native_channel.clear();
    AndroidJavaClassHelper::_instance.reset();
    ZoltAdAgentNativeAndroid::androidJavaClass.reset();
}

}  // namespace sdk
