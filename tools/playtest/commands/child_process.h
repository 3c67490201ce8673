// A forked copy of playtest, for a launch that is to be killed with no warning or measured as a process of
// its own. Fork before the parent has started anything of the engine that uses threads.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <functional>
#include <string>

namespace playtest {

class ChildProcess {
public:
    /// Sends a line to the parent at once.
    using Tell = std::function<void(const std::string&)>;

    explicit ChildProcess(const std::function<void(const Tell&)>& work);
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess() { kill(); }

    /// Waits for the child's next line. A child that ends without one is an Error.
    std::string listen();

    /// With no warning, as a crash or a task killer would.
    void kill();

private:
    pid_t pid_ = 0;
    std::FILE* lines_ = nullptr;
};

}  // namespace playtest
