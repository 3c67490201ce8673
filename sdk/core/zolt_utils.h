// The SDK's facade. The SDK starts when the object that carries this component becomes active: it reads the
// configuration, makes the platform's advert manager and tool, and then announces, at once or after the
// analytics login, that it is initialised. Its state is static, and sdk/static_state.h puts it back.
//
// With a configuration that cannot be used there is no `adManager` and no `zoltTool`, and the game goes on
// without them: test `adManager` before calling it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/template.h"
#include "sdk/ads/zolt_ad_manager.h"
#include "sdk/core/zolt_config.h"
#include "sdk/core/zolt_constant.h"
#include "sdk/core/zolt_http_request.h"
#include "sdk/core/zolt_log.h"
#include "sdk/platform/zolt_tool.h"

namespace engine {
struct Sprite;
}

namespace sdk {

class NativeBannerAd;
class NativeIconAd;
class NativeIntersititialAd;

class ZoltUtils : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "ZoltUtils";

    static inline engine::Handle<ZoltUtils> instance;
    static inline std::unique_ptr<ZoltAdManager> adManager;
    static inline std::unique_ptr<ZoltTool> zoltTool;
    static inline const std::string version = "1.0.5";
    static inline std::shared_ptr<const engine::Json> configJsonData;  ///< The active configuration.
    static inline bool show_log_to_console = false;
    static inline std::int64_t luanch_time = 0;  ///< Milliseconds since 1970, UTC.
    static inline bool commonIsInit = false;
    static inline std::optional<ZoltCommonConfig> config;
    static inline engine::Handle<engine::SceneObject> _moreGamesWidget;
    static inline engine::Handle<engine::SceneObject> _privacyWidget;
    static inline std::vector<std::function<void()>> serverInitEvents;

    /// Read in place of the built-in configuration.
    static inline std::optional<std::string> replacementConfig;

    /// The picture of popup number `intsprite`. The game supplies this at launch.
    static inline std::function<engine::Ref<engine::Sprite>(int intsprite)> popupPicture;

    // The root of each template has a UiRect and the component named here.
    engine::Ref<engine::Template> moreGamesWidgetPrefabs;      ///< MoreGameWidget.
    engine::Ref<engine::Template> privacyWidgetPrefabs;        ///< PrivacyWidget.
    engine::Ref<engine::Template> nativeBannerAdPrefabs;       ///< NativeBannerAd.
    engine::Ref<engine::Template> nativeIntersitialAdPrefabs;  ///< NativeIntersititialAd.
    engine::Ref<engine::Template> nativeIconAdPrefabs;         ///< NativeIconAd.

    engine::Handle<engine::SceneObject> _nativeBannerAd;
    engine::Handle<engine::SceneObject> _nativeIntersitialAd;
    engine::Handle<engine::SceneObject> _nativeIconAd;

    void describe(engine::Archive& archive) override;

    // Start-up and the platform: zolt_utils.cpp.

    /// Runs `action` when the SDK is initialised, which may be now. After a failed start-up it never runs.
    static void registerServerInitEvent(std::function<void()> action);
    void emitServerInit();

    /// Whether the SDK is initialised; logs a line if not.
    static bool checkCommonIsInit();

    static void showLog(std::string_view message, ZoltLogType logType = ZoltLogType::Info) {
        writeLog(message, logType);
    }

    /// Now, in whole milliseconds since 1970, UTC.
    static std::int64_t ConvertDateTimeToLong();
    static std::string agenerteUUID();

    static void vibrate(VibrateType vibrateType = VibrateType::Short);
    static void exitGame();

    /// The requests run on the facade's object, so they outlive the screen that sent them.
    static void sendGetRequest(std::string url, std::optional<HttpRequestCallBack> callBack);
    static void sendPostRequest(std::string url, engine::HttpForm form,
                                std::optional<HttpRequestCallBack> callBack);

    // Messages from the Java side.
    void rewardVideoAdCallBack(std::string_view result);
    void MivoEventAd(std::string_view /*_jsonData*/) {}
    void MivoEventAdWithObj(std::string_view /*_jsonData*/) {}

    // Where a quick-game platform would show the mini-game agent's adverts.
    static void showMivoIntersititialAd(int /*param*/) {}
    static void showMivoBannerAd(int /*param*/) {}
    static void hideMivoBannerAd() {}
    static void showMivoCustomAd(std::string_view /*param*/) {}
    static void hideMivoCustomAd(int /*location*/) {}

    // The active configuration: zolt_utils_config.cpp. A missing key gives the default, and all but the text
    // getter log that. A value that does not read as what is asked for is an Error.

    static bool checkConfigHashKey(std::string_view key);
    static std::string getConfigStrValue(std::string_view key, std::string defaultValue = "");
    static int getConfigIntValue(std::string_view key, int defaultValue = -1);
    static float getConfigFloatValue(std::string_view key, float defaultValue = -1);
    static bool getConfigBooleanValue(std::string_view key, bool defaultValue = false);

    /// The stored value itself, good until a login replaces the configuration; or an empty value.
    static const engine::Json& getConfigJsonArryValue(std::string_view key);

    // Widgets and popups: zolt_utils_widgets.cpp.

    static bool isShowPrivacyWidget();
    static void showPrivacyWidget(ZoltAdParame* adParame);
    static void hidePrivacyWidget();
    static bool isShowMoreGamesWidget();
    static void showMoreGamesWidget(ZoltAdParame* adParame);
    static void hideMoreGamesWidget();

    /// Parents, scales and places `node`. A parameter without a parent is given the canvas.
    static void setNodeTransform(engine::SceneObject& node, ZoltAdParame& adParame);

    /// A picture, or a line of text, in the middle of the canvas for a few seconds. Touches pass through it.
    static void showMsg(int intsprite);
    static void showMsg(const std::string& msg);

    // The editor's advert views, one of each kind at most: zolt_utils_views.cpp. Without its template, an
    // operation logs a line and returns nothing.

    NativeBannerAd* createNativeBanner();
    NativeIntersititialAd* createNativeIntersitial();
    NativeIconAd* createNativeIcon(ZoltAdParame& adParame);
    void destroyBanner() { discard(_nativeBannerAd); }
    void destroyNativeIcon() { discard(_nativeIconAd); }

protected:
    void onCreate() override { init(); }
    void onDestroy() override;
    bool onMessage(std::string_view method, std::string_view text) override;

private:
    struct WidgetKind;

    void init();

    /// The running platform's configuration, if it has one.
    std::shared_ptr<const engine::Json> loadConfig();

    static void showWidget(const WidgetKind& kind, ZoltAdParame* adParame);
    static void discard(engine::Handle<engine::SceneObject> shown);
};

}  // namespace sdk
