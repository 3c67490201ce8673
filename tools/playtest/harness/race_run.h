// One whole race, from the menu to the next loading screen.
#pragma once

#include "tools/playtest/harness/drivers.h"
#include "tools/playtest/harness/race_watch.h"

namespace playtest {

struct RaceResult {
    bool finished = false;  ///< All six cars parked and the reward was taken.
    int rank = 0;
    int reward = 0;
    RaceFigures figures;
};

/// Races until all six cars have parked, then takes the reward.
RaceResult runRace(Harness& game, Driver& driver, std::ostream* trace = nullptr);

}  // namespace playtest
