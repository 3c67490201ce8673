#include "engine/core/log.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>

namespace engine {
namespace {

std::mutex logMutex;
LogSink::Writer installed;
bool verboseLog = false;

/// The length of the well-formed UTF-8 sequence at the start of `bytes`, or 0 if there is none there: a stray
/// continuation byte, a sequence cut short, an overlong form, a surrogate or a code point beyond U+10FFFF.
std::size_t utf8Length(std::string_view bytes) {
    const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
    if (byte(0) < 0x80) return 1;
    const std::size_t length = byte(0) >= 0xF5   ? 0
                               : byte(0) >= 0xF0 ? 4
                               : byte(0) >= 0xE0 ? 3
                               : byte(0) >= 0xC2 ? 2
                                                 : 0;
    if (length == 0 || bytes.size() < length) return 0;
    char32_t point = byte(0) & (0x7F >> length);
    for (std::size_t at = 1; at < length; ++at) {
        if ((byte(at) & 0xC0) != 0x80) return 0;
        point = point << 6 | (byte(at) & 0x3F);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (point < kLeast[length] || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) return 0;
    return length;
}

/// The line as it is written: a control character (C0, DEL or C1) or a byte that is not UTF-8 shows as an
/// escape, so that text from outside can neither move the terminal's cursor nor begin a line of its own.
std::string printable(std::string_view line) {
    std::string shown;
    shown.reserve(line.size());
    while (!line.empty()) {
        const auto lead = static_cast<unsigned char>(line.front());
        const std::size_t length = utf8Length(line);
        if (lead == '\n' || lead == '\r' || lead == '\t') {
            shown += {'\\', lead == '\n' ? 'n' : lead == '\r' ? 'r' : 't'};
        } else if (length == 0 || lead < 0x20 || lead == 0x7F) {
            shown += fmt::format("\\x{:02X}", lead);
        } else if (length == 2 && lead == 0xC2 && static_cast<unsigned char>(line[1]) < 0xA0) {
            shown += fmt::format("\\u{:04X}", static_cast<unsigned char>(line[1]));
        } else {
            shown += line.substr(0, length);
        }
        line.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return shown;
}

void write(LogChannel channel, std::string_view raw) {
    const std::lock_guard lock(logMutex);
    if (!installed && channel == LogChannel::Plain && !verboseLog) return;
    const std::string line = printable(raw);
    if (installed) return installed(channel, line);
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
