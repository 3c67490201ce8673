// The records that the analytics client posts. Their members' names, types and order are what the server
// sees; docs/sdk.md shows them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/json_fwd.h"
#include "sdk/analytics/ad_event_kinds.h"

namespace sdk {

struct LevelStatus {
    static constexpr char GameStart[] = "start";
    static constexpr char GameWin[] = "complete";
    static constexpr char GameFail[] = "fail";
    static constexpr char GameSkip[] = "skip";
};

/// The details of an advert event.
struct AdEventParameter {
    static constexpr int kNoCode = -999;

    int code;
    std::string msg;
    std::string tag;
    std::string adId;

    explicit AdEventParameter(std::string adId, int code = kNoCode, std::string msg = "",
                              std::string tag = "");

    engine::Json toJsonData() const;
};

struct EventAdInfo {
    JornAdType adType;
    JornAdStatus adStatus;
    std::optional<AdEventParameter> adEventParameter;
    std::int64_t time;  ///< When it happened: milliseconds since 1970, UTC.

    EventAdInfo(JornAdType adType, JornAdStatus adStatus,
                std::optional<AdEventParameter> adEventParameter = {});

    engine::Json toJsonData() const;
};

struct EventLevelInfo {
    std::string levelStatus;
    std::int64_t time;  ///< When it happened: milliseconds since 1970, UTC.
    int levelID;
    std::string gameStart;

    EventLevelInfo(int level, std::string status);

    engine::Json toJsonData() const;
};

/// A batch of advert records, for callers that gather their own.
struct EventAdData {
    std::vector<engine::Json> ad_data;
};

}  // namespace sdk
