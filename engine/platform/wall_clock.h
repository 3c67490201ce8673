// The time of day and the calendar, which no time scale touches. The clock follows the machine's until it is
// set; from then on it moves only when it is advanced, which is what a simulated run needs.
#pragma once

#include <chrono>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace engine {

/// A calendar date and a time of day. The default is the earliest there is.
struct DateTime {
    int year = 1;
    int month = 1;  ///< 1 to 12.
    int day = 1;    ///< 1 to 31.
    int hour = 0;
    int minute = 0;
    int second = 0;

    auto operator<=>(const DateTime&) const = default;

    /// "2031-04-09 17:05:00", in every locale.
    std::string text() const;

    /// Reads what `text` writes. Nothing for any other text, or for a date that does not exist.
    static std::optional<DateTime> parse(std::string_view text);
};

class WallClock : public Service<WallClock> {
public:
    using Instant = std::chrono::sys_time<std::chrono::microseconds>;

    WallClock() = default;

    Instant utcNow() const;

    /// In the machine's time zone.
    DateTime localNow() const;

    void set(Instant utc) { simulated_ = utc; }
    void setLocal(const DateTime& local);

    /// A negative time sets the clock back.
    void advance(std::chrono::duration<double> time);

private:
    std::optional<Instant> simulated_;
};

}  // namespace engine
