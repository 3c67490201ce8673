// The analytics client. It logs in to the publisher's server, reports levels and custom events, sends advert
// events in batches, and picks the advert that ends a level. On Android the reports go to the Java side, in
// the editor nowhere, and on every other platform over HTTP. Only a failed batch is ever sent again.
#pragma once

#include <string>
#include <vector>

#include "sdk/analytics/records.h"
#include "sdk/platform/zolt_tool.h"

namespace sdk {

class ZoltGameAnalytics {
public:
    static inline std::vector<EventAdInfo> eventAdList;  ///< Not yet taken by the server, oldest first.
    static inline bool isProcessQueue = false;           ///< A batch is in flight.
    static inline int cur_level = 0;

    /// The server, as "host" or "host:port": a launch setting.
    static inline std::string host;

    static std::string MAIN_URL();
    static std::string LOGIN_URL() { return MAIN_URL() + "as/login/v2"; }
    static std::string EVENT_AD_URL() { return MAIN_URL() + "ae/ad"; }
    static std::string EVENT_URL() { return MAIN_URL() + "ae/event"; }
    static std::string EVENT_LEVEL_URL() { return MAIN_URL() + "ae/glevel"; }

    // Levels and custom events: zolt_game_analytics_reports.cpp.

    static void GameStart(int level);

    /// Both show the game-over advert first.
    static void GameWin(int level);
    static void GameFail(int level);
    static void showGameOverAd(const std::string& levelStatus, int level);

    static void EventWithName(const std::string& name);
    static void EventWithNameAndstringValue(const std::string& name, const std::string& value);
    static void EventWithNameAndIntValue(const std::string& name, float value);
    static void EventWithNameAndJsonValue(const std::string& name, const engine::Json& value);

    // The login and the advert-event queue: zolt_game_analytics.cpp.

    /// An accepted login stores the user id, adopts the server's configuration and starts the batches. Any
    /// other outcome changes nothing and reaches the callback as a failure.
    static void login(ResultCallBack callBackFunc);

    static void EventAd(JornAdType type, JornAdStatus status);
    static void EventAdWithObj(JornAdType type, JornAdStatus status, AdEventParameter details);
    static void startEventAdTask();
    static void processEventAdQueue();

    /// Whether this platform and configuration report at all; logs why not.
    static bool checkSwitch();
    static void showLog(std::string_view message);

    /// Adds the members that every body has.
    static void getStaticParame(engine::Json& body);
    static void getDeviceInfo(std::shared_ptr<engine::Json> body, ResultCallBack callBack);

    /// Posts `body`; the callback gets the reply or the error text.
    static void connect(const std::string& url, const engine::Json& body, ResultCallBack callBack);

    /// Act on the server's replies, and tell whether it took the login, or the oldest `count` events.
    static bool readLoginReply(const std::string& reply);
    static bool readBatchReply(const std::string& reply, std::size_t count);
};

}  // namespace sdk
