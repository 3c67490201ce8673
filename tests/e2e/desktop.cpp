#include "tests/e2e/desktop.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <sstream>
#include <thread>

#include "engine/core/error.h"
#include "engine/core/file.h"

namespace e2e {
namespace {

void xdotool(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "xdotool");
    if (Process(arguments).wait() != 0) engine::fail("xdotool {} failed", arguments[1]);
}

}  // namespace

void await(std::string_view what, const std::function<bool()>& condition) {
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + minutes(6);
    while (!condition()) {
        if (steady_clock::now() > deadline) engine::fail("waited in vain for {}", what);
        std::this_thread::sleep_for(milliseconds(50));
    }
}

Process::Process(std::vector<std::string> command, const std::filesystem::path& output) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    if (!output.empty()) engine::writeFile(output, "");

    id_ = fork();
    if (id_ < 0) engine::fail("cannot start {}", command.front());
    if (id_ > 0) return;
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (!output.empty()) {
        const int file = open(output.c_str(), O_WRONLY | O_APPEND);
        dup2(file, STDOUT_FILENO);
        dup2(file, STDERR_FILENO);
    }
    execvp(arguments.front(), arguments.data());
    _exit(EXIT_FAILURE);
}

Process::~Process() {
    if (id_ > 0) quit();
}

int Process::wait() {
    int status = 0;
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int Process::quit() {
    if (id_ <= 0) engine::fail("the process has already ended");
    kill(id_, SIGTERM);
    return wait();
}

Desktop::Desktop(glm::ivec2 size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-nocursor", "-fbdir",
               folder_.path(), "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)},
              folder_.path() / "output") {
    // The server picks a free display, and prints its number on a line of its own once it is ready.
    await("the X server", [&] {
        std::istringstream output(engine::readFile(folder_.path() / "output"));
        for (std::string line; std::getline(output, line) && !output.eof();) {
            if (!line.empty() && std::ranges::all_of(line, isdigit))
                return setenv("DISPLAY", (":" + line).c_str(), 1) == 0;
        }
        return false;
    });
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
    // D-Bus and the X11 graphics driver leave a few blocks behind in any program that opens a window, and the
    // driver is unloaded before it could be named in a suppression. The game's own leaks show in all its
    // other tests.
    setenv("LSAN_OPTIONS", "detect_leaks=0", 1);
}

engine::Image Desktop::screenshot() const {
    // The file ends in the pixels, from the top, each as blue, green, red and a spare byte.
    const std::string dump = engine::readFile(folder_.path() / "Xvfb_screen0");
    engine::Image image(size_.x, size_.y);
    const std::size_t bytes = image.pixels.size() * sizeof(engine::Pixel);
    std::memcpy(&image.pixels.front().r, std::string_view(dump).substr(dump.size() - bytes).data(), bytes);
    for (engine::Pixel& pixel : image.pixels) pixel = {pixel.b, pixel.g, pixel.r, 255};
    return image;
}

void Desktop::moveTo(engine::Vec2 position) const {
    xdotool({"mousemove", std::to_string(std::lround(position.x)),
             std::to_string(size_.y - std::lround(position.y))});
}

void Desktop::press() const {
    xdotool({"mousedown", "1"});
}
void Desktop::release() const {
    xdotool({"mouseup", "1"});
}

}  // namespace e2e
