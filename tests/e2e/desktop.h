// A virtual desktop on which real programs run, with a real pointer and a screen that can be read back.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/temp_folder.h"
#include "engine/render/image.h"

namespace e2e {

/// Polls until `condition` holds. The patience is generous enough for a sanitized game on a busy machine;
/// when it runs out, that is an Error which names `what`.
void await(std::string_view what, const std::function<bool()>& condition);

/// A child process, killed when this object or the test's own process ends.
class Process {
public:
    /// Both of its output streams go to `output`, if that is given.
    explicit Process(std::vector<std::string> command, const std::filesystem::path& output = {});
    ~Process();
    Process(const Process&) = delete;

    /// The exit status; -1 if a signal ended it.
    int wait();

    /// Asks it to quit, and waits.
    int quit();

private:
    pid_t id_;
};

/// While it lives, DISPLAY names it. Positions are pixels from the bottom left corner.
class Desktop {
public:
    explicit Desktop(glm::ivec2 size);

    engine::Image screenshot() const;
    void moveTo(engine::Vec2 position) const;
    void press() const;
    void release() const;

private:
    glm::ivec2 size_;
    engine::TempFolder folder_;
    Process server_;
};

}  // namespace e2e
