// The two log channels. By default errors go to stderr and the plain channel goes nowhere; a LogSink
// redirects both for as long as it lives. Lines carry text from outside, so each is written with its control
// characters and stray bytes escaped ("\n", "\x1B"): one call is one line, and it cannot steer the terminal.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogChannel { Plain, Error };

void logPlain(std::string_view line);
void logError(std::string_view line);

/// Whether the plain channel reaches stdout while no sink is installed.
void setVerboseLog(bool verbose);

/// Receives every line while it lives. Sinks nest: the newest one wins.
class LogSink {
public:
    using Writer = std::function<void(LogChannel, std::string_view)>;

    explicit LogSink(Writer writer);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

private:
    Writer previous_;
};

/// Keeps the lines, for whoever wants to read them back.
struct LogRecorder {
    std::vector<std::string> plain;
    std::vector<std::string> errors;
    LogSink sink{[this](LogChannel channel, std::string_view line) {
        (channel == LogChannel::Plain ? plain : errors).emplace_back(line);
    }};
};

}  // namespace engine
