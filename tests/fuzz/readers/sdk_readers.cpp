// The SDK's readers: its configuration, the analytics server's replies and the Java side's messages.
#include "engine/core/file.h"
#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/utf16.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "sdk/analytics/zolt_game_analytics.h"
#include "sdk/core/zolt_timer.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/platform/mini_game_host.h"
#include "sdk/platform/plat_utils.h"
#include "sdk/static_state.h"
#include "tests/fuzz/readers/readers.h"

namespace fuzz {
namespace {

using namespace sdk;

// Has to be a configuration that is accepted, since the readers of replies and messages use
// `adManager` without checking it.
constexpr char kPlainConfig[] = R"({"other": {"jorn_app_id": "app"}, "test": {}})";

void require(bool holds, const char* promise) {
    // The exception leaves the reader, which the fuzzer counts as a fault. Unlike an `assert`, it
    // also works in builds that define NDEBUG.
    if (!holds) throw std::logic_error(promise);
}

// Drops every handler it is given, so a login stays unanswered, and offers no video. The SDK has
// to cope with both.
struct SilentHost : MiniGameHost {
    void start(std::function<void(int)>) override {}
    HostSystemInfo systemInfo() override { return {}; }
    void login(TextHandler, TextHandler) override {}
    void vibrateShort() override {}
    void vibrateLong() override {}
    std::shared_ptr<HostRewardedVideoAd> createRewardedVideoAd(const std::string&) override {
        return nullptr;
    }
};

/// The SDK, started afresh in the editor; it finds the statics as a new process has them, and leaves them so.
struct StartedSdk {
    FreshStaticState freshState;  // First, so that it resets again once the scene has gone.
    engine::LogRecorder log;
    engine::KeyValueStore store;
    engine::WallClock wallClock;
    SilentHost host;
    engine::Scene scene;

    explicit StartedSdk(std::string_view config, bool miniGame = false) {
        // A fixed date, so that an input does the same on whatever day it is run.
        wallClock.setLocal({2030, 1, 1});
        PlatUtils::isWechat = miniGame;
        ZoltUtils::replacementConfig = config;
        ZoltTimer::Init();
        scene.create(ZoltConstant::CanvasObject).add<engine::Canvas>();
        // Comes last, when the clock, the platform flag, the configuration, the timer and the
        // canvas are all in place.
        scene.create(ZoltConstant::FacadeObject).add<ZoltUtils>();
    }

    /// What the game asks for in a run. None of it may raise, whatever the configuration.
    void play() {
        ZoltAdParame placement;
        ZoltUtils::showPrivacyWidget(&placement);
        ZoltUtils::showMoreGamesWidget(&placement);
        ZoltGameAnalytics::GameStart(1);
        // Null after a refused configuration. The widgets and analytics around this are called all
        // the same and must cope.
        if (ZoltAdManager* ads = ZoltUtils::adManager.get()) {
            ads->showBannerAd(ZoltAdLocation::Home);
            ads->showIntersititialAd(ZoltAdLocation::Level);
            ads->showNativeIconAd(std::make_shared<ZoltAdParame>());
            ads->showCustomAd(placement);
            // Passes no button, so a failure is expected here and is logged instead of leaving
            // `play`.
            logFailureOf("the move button", [&] { ads->ShowMoveBtnBanner(ZoltAdLocation::Home, nullptr); });
        }
        ZoltGameAnalytics::GameWin(6);
        // Runs 1.25 seconds in all, so that short timers can come due.
        for (int frame = 0; frame < 5; ++frame) scene.runFrame(0.25);
    }
};

}  // namespace

bool readConfig(std::string_view bytes) {
    bool accepted = false;
    for (const bool miniGame : {false, true}) {
        // Lives for one pass of the loop, so the statics are reset before the other platform is
        // tried.
        StartedSdk sdk(bytes, miniGame);
        require(ZoltUtils::adManager || !sdk.log.errors.empty(), "a configuration that is refused is logged");
        sdk.play();
        // Being accepted on one of the two platforms is enough.
        accepted |= ZoltUtils::adManager != nullptr;
    }
    return accepted;
}

Seeds configSeeds() {
    // The third seed mixes up types on purpose, such as 7 for `jorn_app_id`, which is text in the
    // plain one.
    return {
        kPlainConfig, engine::readFile(FOURLANE_SOURCE_DIR "/content/config/everything_on.json"),
        R"({"other": {"jorn_app_id": 7}, "wechat": {"app_id": "\u4E2D", "version": 1.5, "banner_configs": [],
               "interstitial_configs": {}, "reward_video_pos_id": "", "banner_refresh_time": "1",
               "interval_time_show_cp": 1, "interstitial_delay_show_time": 0.5, "move_btn_banner_show_interval": 0,
               "move_btn_banner_delay_time": 1, "move_btn_banner_start_count": 0, "move_btn_banner_max_count": 2}})"};
}

bool readServerReply(std::string_view bytes) {
    const std::string reply(bytes);
    StartedSdk sdk(kPlainConfig);
    const auto before = ZoltUtils::configJsonData;
    const bool loggedIn = ZoltGameAnalytics::readLoginReply(reply);
    // Holds in both directions: an accepted login must store the user, and a refused one must not.
    // The store is new for each input, so nothing is left from an earlier one.
    require(loggedIn == sdk.store.has(ZoltConstant::ST_KEY_UID), "only an accepted login stores a user");
    require(loggedIn || ZoltUtils::configJsonData == before, "a refused login leaves the configuration");
    // Runs whether or not the login was accepted, since the reply may have brought ad locations
    // that don't make sense.
    logFailureOf("the server's locations", [] { ZoltUtils::adManager->initAdConfig(); });
    sdk.play();

    // Replaces whatever events `play` has queued, so the sizes below are exact: a batch of 2 that
    // is taken leaves 1 of 3, and a refused one leaves all 3.
    ZoltGameAnalytics::eventAdList.assign(3, EventAdInfo(JornAdType::BANNER, JornAdStatus::CLICK));
    const bool taken = ZoltGameAnalytics::readBatchReply(reply, 2);
    require(ZoltGameAnalytics::eventAdList.size() == (taken ? 1 : 3),
            "only a batch that was taken is dropped");
    // Only the batch decides the result. A reply refused as a login may still be accepted here.
    return taken;
}

Seeds serverReplySeeds() {
    // Codes, user numbers and booleans appear both as JSON values and as text, because both forms
    // are to be accepted.
    return {
        R"({"code": 0})", R"({"code": "0", "data": {"uid": "-5"}, "app_data": null})",
        R"({"code": 0, "data": {"uid": 42}, "app_data": {"show_log_to_console": true, "is_privacy": "true",
               "first_show_ad_time": 0.5, "banner_refresh_time": 1, "auto_video_interval": 3,
               "ad_location_configs": [{"location": 1, "show_banner_ad": true, "show_intersitial_ad": "False"}]}})"};
}

bool readJavaMessage(std::string_view bytes) {
    StartedSdk sdk(kPlainConfig);
    int answers = 0;
    // Success and failure count alike, since the check is about how often the video is answered
    // and not how.
    ZoltUtils::adManager->rewardVideoCallBackObj = {[&] { ++answers; },
                                                    [&](const std::string&) { ++answers; }};
    // The video's callback is posted first and again last. The repeat must find nothing left to
    // answer.
    for (const char* method :
         {"rewardVideoAdCallBack", "MivoEventAd", "MivoEventAdWithObj", "rewardVideoAdCallBack"}) {
        // Goes through UTF-16 and back, the form in which Java holds its strings.
        sdk.scene.post(ZoltConstant::FacadeObject, method, engine::fromUtf16(engine::toUtf16(bytes)));
    }
    // Delivers the posted messages without moving the clock.
    sdk.scene.runFrame(0);
    // With no error logged, four messages give exactly one answer. With any error there must be
    // none.
    require(answers == (sdk.log.errors.empty() ? 1 : 0), "a message answers the video once or is logged");
    return answers == 1;
}

Seeds javaMessageSeeds() {
    // The second seed has a character written as a surrogate pair, a code given as text with a
    // leading space, and an extra member to ignore.
    return {R"({"code": 1, "msg": ""})",
            R"({"msg": "跳过 \uD83D\uDE00", "code": " -1", "more": [null, 1e3]})"};
}

}  // namespace fuzz
