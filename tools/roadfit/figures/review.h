// How well a road answers to its design: the figures that it misses, and the flaws that a driver would feel
// wherever the design does not call for them.
#pragma once

#include "tools/roadfit/figures/design.h"

namespace roadfit {

struct Flaw {
    int point;
    std::string text;
};

struct Review {
    int figureCount = 0;
    /// The figures missed when each is held to the rounding of its numbers.
    std::vector<Flaw> misses;
    /// How many of those are missed even within the slack.
    int slackMisses = 0;
    /// Kinks, ripples, sudden rolls and lanes that stray from the way of the road.
    std::vector<Flaw> flaws;

    /// The share of the figures met to their rounding, or with the slack.
    double shareMet() const;
    double shareMetWithSlack() const;
    /// One line for each miss and flaw.
    std::string details() const;
};

Review reviewRoad(const Design& design, const maps::Road& road);

}  // namespace roadfit
