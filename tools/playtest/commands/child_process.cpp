/*
 * Forks a child that runs the given work and sends lines through a pipe, which the parent reads
 * one at a time until it kills and reaps the child.
 */
#include "tools/playtest/commands/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace playtest {

ChildProcess::ChildProcess(const std::function<void(const Tell&)>& work) {
    // Text still in a stdio buffer would be copied by the fork and could be printed twice.
    std::fflush(nullptr);
    int ends[2];
    if (pipe(ends) != 0 || (pid_ = fork()) < 0) engine::fail("cannot start a process");
    if (pid_ == 0) {
        close(ends[0]);
        try {
            work([&](const std::string& line) { dprintf(ends[1], "%s\n", line.c_str()); });
        } catch (const std::exception& failure) {
            engine::logError(failure.what());
        }
        // Skips the exit handlers and static destructors that the child has inherited from the
        // parent.
        _exit(0);
    }
    // While the parent held this end open, listen() would never see the end of the file.
    close(ends[1]);
    lines_ = fdopen(ends[0], "r");
}

std::string ChildProcess::listen() {
    std::string line;
    for (int byte; (byte = std::fgetc(lines_)) != '\n'; line += static_cast<char>(byte)) {
        if (byte == EOF) engine::fail("a child process ended early");
    }
    return line;
}

void ChildProcess::kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    // Zeroing pid_ makes a second call, such as the destructor's, do nothing.
    waitpid(std::exchange(pid_, 0), nullptr, 0);
    std::fclose(lines_);
}

}  // namespace playtest
