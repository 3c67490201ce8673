#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace engine {
namespace {

std::mutex logMutex;
LogSink::Writer installed;
bool verboseLog = false;

void write(LogChannel channel, std::string_view line) {
    const std::lock_guard lock(logMutex);
    if (installed) return installed(channel, line);
    if (channel == LogChannel::Plain && !verboseLog) return;
    std::FILE* stream = channel == LogChannel::Plain ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

void logPlain(std::string_view line) {
    write(LogChannel::Plain, line);
}

void logError(std::string_view line) {
    write(LogChannel::Error, line);
}

void setVerboseLog(bool verbose) {
    const std::lock_guard lock(logMutex);
    verboseLog = verbose;
}

LogSink::LogSink(Writer writer) {
    const std::lock_guard lock(logMutex);
    previous_ = std::exchange(installed, std::move(writer));
}

LogSink::~LogSink() {
    const std::lock_guard lock(logMutex);
    installed = std::move(previous_);
}

}  // namespace engine
