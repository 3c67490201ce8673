/*
 * Readings of the clock pass through `utcNow`, which answers with the simulated instant if there
 * is one and with the machine's time otherwise. The C library converts local times on the way in
 * and out, and `setLocal` and `advance` both end in `set`.
 */
#include "engine/platform/wall_clock.h"

#include <cstdio>
#include <ctime>

namespace engine {
namespace {

constexpr int kFirstTmYear = 1900;

bool exists(const DateTime& time) {
    const auto date = std::chrono::year(time.year) / time.month / time.day;
    // The calendar check refuses 30 February; negative times of day are left to the caller.
    return time.year >= 1 && date.ok() && time.hour < 24 && time.minute < 60 && time.second < 60;
}

}  // namespace

std::string DateTime::text() const {
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", year, month, day, hour, minute, second);
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
    DateTime read;
    std::sscanf(std::string(text).c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &read.year, &read.month, &read.day,
                &read.hour, &read.minute, &read.second);
    const bool negative = read.hour < 0 || read.minute < 0 || read.second < 0;
    // Fields that sscanf did not reach keep their defaults, so writing the result back is the real
    // test: "2031-4-9 17:05:00" comes back as "2031-04-09 17:05:00" and is refused.
    if (negative || !exists(read) || read.text() != text) return std::nullopt;
    return read;
}

WallClock::Instant WallClock::utcNow() const {
    return simulated_ ? *simulated_ : std::chrono::floor<Instant::duration>(std::chrono::system_clock::now());
}

DateTime WallClock::localNow() const {
    const std::time_t now = std::chrono::floor<std::chrono::seconds>(utcNow()).time_since_epoch().count();
    std::tm local{};
    tzset();  // The zone may have changed since the last call.
    localtime_r(&now, &local);
    return {local.tm_year + kFirstTmYear,
            local.tm_mon + 1,
            local.tm_mday,
            local.tm_hour,
            local.tm_min,
            local.tm_sec};
}

void WallClock::setLocal(const DateTime& local) {
    // The -1 has mktime find out whether daylight saving time applies.
    std::tm fields{.tm_sec = local.second,
                   .tm_min = local.minute,
                   .tm_hour = local.hour,
                   .tm_mday = local.day,
                   .tm_mon = local.month - 1,
                   .tm_year = local.year - kFirstTmYear,
                   .tm_isdst = -1};
    set(Instant(std::chrono::seconds(std::mktime(&fields))));
}

// Fixes the clock even for 0 seconds: one that still followed the machine stands still afterwards.
void WallClock::advance(std::chrono::duration<double> time) {
    set(utcNow() + std::chrono::round<Instant::duration>(time));
}

}  // namespace engine
