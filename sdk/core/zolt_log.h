// The SDK's log: the engine's two channels behind one prefix. The game reaches it as `ZoltUtils::showLog`.
#pragma once

#include <fmt/core.h>

#include <exception>
#include <string_view>

namespace sdk {

enum class ZoltLogType { Info = 0, Warn = 1, Error = 2 };

/// Info goes to the plain channel, the other two to the error channel.
void writeLog(std::string_view message, ZoltLogType logType);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog(fmt::format(format, std::forward<Args>(args)...), ZoltLogType::Info);
}

/// Runs `step`. What it throws is logged as an error about `subject` and goes no further.
template <class Step>
void logFailureOf(std::string_view subject, Step&& step) {
    try {
        step();
    } catch (const std::exception& failure) {
        writeLog(fmt::format("error in {}: {}", subject, failure.what()), ZoltLogType::Error);
    }
}

}  // namespace sdk
