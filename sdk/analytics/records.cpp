/*
 * Builds the JSON of advert and level events. The event constructors stamp the time, and
 * `toJsonData` later fills a record through `buildRecord`, which turns an exception into a logged
 * error and an empty result. `AdEventParameter` has no such guard of its own; within an advert
 * record the guard of `EventAdInfo` covers it.
 */
#include "sdk/analytics/records.h"

#include "engine/platform/json.h"
#include "sdk/core/zolt_utils.h"

namespace sdk {
namespace {

using engine::Json;

/// The server numbers them from 1, in this order.
constexpr std::string_view kLevelStatuses[] = {LevelStatus::GameStart, LevelStatus::GameWin,
                                               LevelStatus::GameFail, LevelStatus::GameSkip};

// A failure partway discards the members already filled in, so a half-built record is not
// returned.
template <class Filler>
Json buildRecord(std::string_view failureHead, Filler fill) {
    try {
        Json record = Json::object();
        fill(record);
        return record;
    } catch (const std::exception& failure) {
        ZoltUtils::showLog(fmt::format("{}{}", failureHead, failure.what()), ZoltLogType::Error);
        return engine::emptyJson();
    }
}

}  // namespace

AdEventParameter::AdEventParameter(std::string adId, int code, std::string msg, std::string tag)
    : code(code), msg(std::move(msg)), tag(std::move(tag)), adId(std::move(adId)) {}

Json AdEventParameter::toJsonData() const {
    // The id is written even when empty; the other details are left out when they hold their
    // defaults.
    Json details = {{"adId", adId}};
    if (code != kNoCode) details["code"] = code;
    if (!msg.empty()) details["msg"] = msg;
    if (!tag.empty()) details["tag"] = tag;
    return details;
}

EventAdInfo::EventAdInfo(JornAdType adType, JornAdStatus adStatus,
                         std::optional<AdEventParameter> adEventParameter)
    : adType(adType),
      adStatus(adStatus),
      adEventParameter(std::move(adEventParameter)),
      time(ZoltUtils::ConvertDateTimeToLong()) {}

Json EventAdInfo::toJsonData() const {
    return buildRecord("EventAdInfo toJsonData erro msg =", [this](Json& record) {
        record["ad_type"] = static_cast<int>(adType);
        record["ad_status"] = static_cast<int>(adStatus);
        if (adEventParameter) {
            // A non-empty id appears twice, here and within `ad_info`.
            if (!adEventParameter->adId.empty()) record["ad_id"] = adEventParameter->adId;
            record["ad_info"] = adEventParameter->toJsonData();
        }
        record["time"] = time;
    });
}

EventLevelInfo::EventLevelInfo(int level, std::string status)
    : levelStatus(std::move(status)), time(ZoltUtils::ConvertDateTimeToLong()), levelID(level) {}

Json EventLevelInfo::toJsonData() const {
    return buildRecord("EventLevelInfo toJsonData erro msg =", [this](Json& record) {
        record["level_id"] = levelID;
        // `GameFail` lies at index 2 and is sent as 3. A status outside the table sends no
        // "status" member.
        const auto* known = std::ranges::find(kLevelStatuses, levelStatus);
        if (known != std::end(kLevelStatuses)) record["status"] = known - kLevelStatuses + 1;
        record["time"] = time;
    });
}

}  // namespace sdk
