/*
 * Logs in to the server and delivers advert events to it in batches. login builds a body and posts
 * it through connect; once readLoginReply has accepted the answer, the user id is stored and a
 * repeating timer starts. EventAd and EventAdWithObj only append to eventAdList, and each timer
 * tick runs processEventAdQueue, which posts the whole list. Events leave the list when
 * readBatchReply sees an accepted reply, so a refused batch stays for a later tick.
 */
#include "sdk/analytics/zolt_game_analytics.h"

#include "engine/platform/json.h"
#include "engine/platform/value_text.h"
#include "sdk/core/zolt_local_storage.h"
#include "sdk/core/zolt_timer.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/platform/plat_utils.h"

namespace sdk {
namespace {

using engine::Json;

constexpr float kFlushSeconds = 10;
constexpr int kAppType = 3;
constexpr int kNoUser = -1;
constexpr char kNoDeviceInfo[] = "获取设备信息失败";

/// A reply without a readable code is an Error.
bool isAccepted(const Json& reply) {
    // memberText turns a numeric 0 and the string "0" into the same text, so either form counts as
    // accepted.
    return engine::parseInt(memberText(reply, "code")) == 0;
}

// Works on a copy, so only the log line loses the login code; connect still posts the real one.
Json withSecretsMasked(Json body) {
    if (const auto code = body.find(ZoltConstant::LoginCodeMember); code != body.end()) {
        *code = ZoltConstant::MaskedSecret;
    }
    return body;
}

void adoptConfiguration(const Json& reply) {
    const auto appData = reply.find("app_data");
    if (appData == reply.end() || !appData->is_object()) return;
    // Replaces the whole server configuration; a reply without an app_data object keeps the
    // previous one.
    ZoltUtils::configJsonData = std::make_shared<const Json>(*appData);
    logFailureOf("the server's configuration", [] {
        ZoltUtils::show_log_to_console = ZoltUtils::getConfigBooleanValue("show_log_to_console", false);
    });
}

}  // namespace

std::string ZoltGameAnalytics::MAIN_URL() {
    return fmt::format("{}://{}/", PlatUtils::isWechat ? "https" : "http", host);
}

void ZoltGameAnalytics::showLog(std::string_view message) {
    logInfo("[JornAnalytics] --- {}", message);
}

bool ZoltGameAnalytics::checkSwitch() {
    if (PlatUtils::isDebug()) {
        showLog("测试模式下，不进行服务器上报！");
        return false;
    }
    if (PlatUtils::isAndroid()) return true;
    if (ZoltUtils::config && !ZoltUtils::config->otherConfig.jorn_app_id.empty()) return true;
    showLog("jorn_app_id 未配置，不进行上报！");
    return false;
}

void ZoltGameAnalytics::getStaticParame(Json& body) {
    // value() throws when no configuration is set, so one must be in place before a body is built.
    const ZoltCommonConfig& config = ZoltUtils::config.value();
    const std::string storedUuid = engine::store().getString(ZoltConstant::ST_KEY_UUID);
    body["app_id"] = config.otherConfig.jorn_app_id;
    body["sdk_version"] = ZoltUtils::version;
    body["app_type"] = kAppType;
    body["country"] = "CN";
    body["uuid"] = storedUuid.empty() ? ZoltUtils::agenerteUUID() : storedUuid;
    // Until a login has stored an id, the body carries -1.
    body["uid"] = engine::store().getInt(ZoltConstant::ST_KEY_UID, kNoUser);
    body["is_aes"] = false;
    if (PlatUtils::isWechat) {
        const ZoltWechatConfig miniGame = config.wechatConfig.value_or(ZoltWechatConfig());
        body["channel"] = "wechat";
        body["app_version"] = miniGame.version;
        body["mivo_app_id"] = miniGame.appId;
    }
}

void ZoltGameAnalytics::connect(const std::string& url, const Json& body, ResultCallBack callBack) {
    showLog(fmt::format("connect: #url{} #paramer:{}", url, engine::jsonText(withSecretsMasked(body))));
    // The body travels as JSON text in the single form field "data". Binding true or false in
    // front splits one callback into the success and failure pair, so a reply R arrives as
    // callBack(true, R).
    ZoltUtils::sendPostRequest(
        url, {{"data", engine::jsonText(body)}},
        HttpRequestCallBack{std::bind_front(callBack, true), std::bind_front(callBack, false)});
}

void ZoltGameAnalytics::getDeviceInfo(std::shared_ptr<Json> body, ResultCallBack callBack) {
    if (!ZoltUtils::zoltTool) return callBack(false, kNoDeviceInfo);
    ZoltUtils::zoltTool->getDeviceInfo(std::move(body), [callBack](bool success, const std::string& message) {
        if (success) showLog("获取设备信息完成！");
        callBack(success, success ? message : kNoDeviceInfo);
    });
}

void ZoltGameAnalytics::login(ResultCallBack callBackFunc) {
    showLog("调用登录接口");
    // An empty std::function throws when called, so a no-op takes its place.
    if (!callBackFunc) callBackFunc = [](bool, const std::string&) {};
    // Debug mode reports success without a request; no user id is stored and no batch timer
    // starts.
    if (PlatUtils::isDebug()) return callBackFunc(true, "");

    const auto onReply = [callBackFunc](bool delivered, const std::string& reply) {
        const bool accepted = delivered && readLoginReply(reply);
        if (!accepted) showLog("登录失败!");
        callBackFunc(accepted, reply);
    };
    // Shared because the device callback may run after login has returned; members added to it by
    // then are in the posted text.
    const auto body = std::make_shared<Json>(Json::object());
    getStaticParame(*body);
    getDeviceInfo(body, [body, callBackFunc, onReply](bool success, const std::string& message) {
        if (success) return connect(LOGIN_URL(), *body, onReply);
        showLog(message);
        callBackFunc(false, message);
    });
}

bool ZoltGameAnalytics::readLoginReply(const std::string& reply) {
    Json parsed;
    std::optional<int> uid;
    // Everything that can fail to parse is read before any state changes: bad JSON, a non-zero
    // code or an unreadable uid leaves `uid` empty.
    logFailureOf("the login reply", [&] {
        parsed = engine::parseJson(reply);
        if (isAccepted(parsed)) uid = engine::parseInt(memberText(engine::member(parsed, "data"), "uid"));
    });
    if (!uid) return false;

    showLog("登录成功! >>result:" + reply);
    showLog(fmt::format(" #uid={}", *uid));
    ZOLTLocalStorage::setIntItem(ZoltConstant::ST_KEY_UID, *uid);
    adoptConfiguration(parsed);
    startEventAdTask();
    return true;
}

void ZoltGameAnalytics::EventAd(JornAdType type, JornAdStatus status) {
    if (checkSwitch()) eventAdList.emplace_back(type, status);
}

void ZoltGameAnalytics::EventAdWithObj(JornAdType type, JornAdStatus status, AdEventParameter details) {
    if (checkSwitch()) eventAdList.emplace_back(type, status, std::move(details));
}

void ZoltGameAnalytics::startEventAdTask() {
    ZoltTimer::SetInterval(kFlushSeconds, processEventAdQueue, ZoltTimer::kForever);
}

void ZoltGameAnalytics::processEventAdQueue() {
    showLog(fmt::format("处理广告事件队列：#length={} #isProcessQueue={}", eventAdList.size(),
                        engine::boolText(isProcessQueue)));
    // Events stay listed until accepted, so a second batch sent now would repeat the first.
    if (isProcessQueue || eventAdList.empty()) return;

    Json records = Json::array();
    for (const EventAdInfo& event : eventAdList) records.push_back(event.toJsonData());
    Json body = Json::object();
    getStaticParame(body);
    body["ad_data"] = engine::jsonText(records);

    // Set before connect because the callback clears it; set afterwards, it would stay true if the
    // callback had already run.
    isProcessQueue = true;
    // Remembers how many events were sent: with 3 sent and 2 added meanwhile, acceptance removes
    // the first 3 and keeps the 2.
    connect(EVENT_AD_URL(), body, [count = records.size()](bool delivered, const std::string& reply) {
        showLog(delivered && readBatchReply(reply, count) ? "上报广告事件队列成功!"
                                                          : "上报广告事件队列失败！");
        isProcessQueue = false;
    });
}

bool ZoltGameAnalytics::readBatchReply(const std::string& reply, std::size_t count) {
    bool accepted = false;
    logFailureOf("the reply to a batch", [&] { accepted = isAccepted(engine::parseJson(reply)); });
    if (accepted)
        eventAdList.erase(eventAdList.begin(), eventAdList.begin() + std::min(count, eventAdList.size()));
    return accepted;
}

}  // namespace sdk
