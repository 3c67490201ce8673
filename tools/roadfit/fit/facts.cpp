/*
 * Picks out of a design the figures that tie a measure to a value, and turns them into facts. Such
 * figures need two finite bounds, as the fact's value comes from their middle and its doubt from
 * half their distance. factsAbout gathers facts at single points, from figures, crossings, ranges
 * and pins, and sorts them by point; stretchFactsAbout keeps those for whole stretches.
 */
#include "tools/roadfit/fit/facts.h"

#include <algorithm>

namespace roadfit {
namespace {

bool isBounded(const Figure& figure) {
    return std::isfinite(figure.low.value) && std::isfinite(figure.high.value);
}

// The sign turns bounds on the signed value back into the measure's own: bounds 10 and 14 with a
// sign of -1 give -12 with a doubt of 2.
Fact factOf(const Figure& figure, int point) {
    return {point, figure.sign * (figure.low.value + figure.high.value) / 2,
            (figure.high.value - figure.low.value) / 2,
            figure.lanes.size() == 1 ? figure.lanes.front().lane : kCentre};
}

/// A crossing places the middle of both its stretches.
void addCrossing(const Figure& figure, std::string_view measure, std::vector<Fact>& facts) {
    const auto add = [&](Stretch stretch) {
        facts.push_back(factOf(figure, stretch.middle()));
        // The crossing may lie anywhere along the stretch, so a longer one is less certain: points
        // 10 to 16 add 12 to the doubt.
        facts.back().doubt += 2 * (stretch.last - stretch.first);
    };
    const std::string_view name = figure.measure->name;
    const bool inPlan = (measure == "x" && name == "crossx") || (measure == "z" && name == "crossz");
    if (inPlan || (measure == "y" && name == "firsty")) add(figure.stretch);
    if (inPlan || (measure == "y" && name == "secondy")) add(figure.other);
}

/// A least and a greatest value over one stretch bound every point of it.
void addRange(const Figure& least, const Design& design, std::vector<Fact>& facts) {
    for (Figure range : design.figures) {
        if (range.statistic != Statistic::Max || range.text != least.text || !isBounded(range)) continue;
        range.low = least.low;
        const int count = range.stretch.last - range.stretch.first + 1;
        for (int i = range.stretch.first; i <= range.stretch.last; ++i) {
            facts.push_back(factOf(range, i));
            // Many points share one statement, so each is held more loosely. A least of 3 to 4 and
            // a greatest of 8 to 9 over four points give each the value 6 and a doubt of 3 * 2 =
            // 6.
            facts.back().doubt *= std::sqrt(count);
        }
        return;
    }
}

}  // namespace

std::vector<Fact> factsAbout(const Design& design, std::string_view measure) {
    std::vector<Fact> facts;
    for (const Figure& figure : design.figures) {
        if (!isBounded(figure)) continue;
        if (figure.measure->subject == Subject::Passes) addCrossing(figure, measure, facts);
        // A peak is a magnitude and does not tell the sign, so it gives no fact.
        if (figure.measure->name != measure || figure.statistic == Statistic::Peak) continue;
        if (figure.at) {
            facts.push_back(factOf(figure, *figure.at));
        } else if (figure.statistic == Statistic::Every) {
            for (int i = figure.stretch.first; i <= figure.stretch.last; ++i)
                facts.push_back(factOf(figure, i));
        } else if (figure.statistic == Statistic::Min) {
            addRange(figure, design, facts);
        }
    }
    // The place in "xyz" is the coordinate's index; the size test keeps out an empty name, which
    // find would place at 0.
    if (const auto axis = std::string_view("xyz").find(measure); measure.size() == 1 && axis < 3) {
        for (const maps::Pin& pin : design.pins) {
            if (pin.coordinates[axis]) facts.push_back({pin.point, *pin.coordinates[axis], 0, pin.lane});
        }
    }
    std::ranges::stable_sort(facts, {}, &Fact::point);
    return facts;
}

std::vector<StretchFact> stretchFactsAbout(const Design& design, std::string_view measure) {
    std::vector<StretchFact> facts;
    for (const Figure& figure : design.figures) {
        const bool whole =
            figure.measure->subject == Subject::Stretch || figure.statistic == Statistic::Change;
        if (whole && figure.measure->name == measure && isBounded(figure)) {
            facts.push_back({figure.stretch, factOf(figure, 0).value});
        }
    }
    return facts;
}

}  // namespace roadfit
