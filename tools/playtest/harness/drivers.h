// Scripted players. They see what a player sees and act only through the pointer.
#pragma once

#include <memory>

#include "tools/playtest/harness/harness.h"

namespace playtest {

enum class DriverKind {
    Hold,     ///< Keeps a finger down and never steers.
    Skilled,  ///< Dodges, overtakes, and spends the nitro it has.
    Monkey,   ///< Touches, swipes and taps buttons at random, on any screen.
};

class Driver {
public:
    virtual ~Driver() = default;

    /// Before each frame.
    virtual void act() = 0;
};

std::unique_ptr<Driver> makeDriver(DriverKind kind, Harness& game, std::uint64_t seed);

}  // namespace playtest
