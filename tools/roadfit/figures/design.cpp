/*
 * Parses a road's description, line by line, into a `Design`. The `Reader` carries the point
 * count, the column names and the definitions from one line to the next, so these must stand above
 * the lines that use them. A line about a place is opened out step by step: places, claims,
 * statistic and measure, lanes, and last the value, which sets the bounds. The `Figure` is handed
 * down by value, so each branch fills in its own copy and one claim can yield several figures.
 * Complaints are thrown and get their file and line in `readDesign`.
 */
#include "tools/roadfit/figures/design.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>

#include "tools/roadfit/figures/notation.h"

namespace roadfit {
namespace {

constexpr const char* kRelations = "=~<>";
constexpr int kFewestPoints = maps::pointCountFor(2);
constexpr int kMostPoints = maps::pointCountFor(1000);

const std::map<std::string, Statistic> kStatistics = {
    {"min", Statistic::Min},   {"max", Statistic::Max},       {"peak", Statistic::Peak},
    {"mean", Statistic::Mean}, {"median", Statistic::Median}, {"change", Statistic::Change},
    {"rise", Statistic::Rise}, {"fall", Statistic::Fall}};

void require(bool condition, const std::string& complaint) {
    if (!condition) throw std::runtime_error(complaint);
}

class Reader {
public:
    Design design;

    void readLine(int number, std::vector<std::string> words) {
        const std::string keyword = words.front();
        // Counts from the keyword, which is argument 0, and turns a missing word into a complaint
        // instead of a read past the end.
        const auto argument = [&](size_t i) {
            require(i < words.size(), "`" + keyword + "` needs more");
            return words[i];
        };
        if (keyword == "points") {
            design.pointCount = parseInteger(argument(1), kFewestPoints, kMostPoints);
            // 101 points pass and 100 do not.
            require(design.pointCount % 10 == 1, "the points must be one more than a multiple of 10");
        } else if (keyword == "centre") {
            require(argument(1) == "mean" || argument(1) == "edges", "the centre is `mean` or `edges`");
            design.centre = argument(1) == "mean" ? Centre::Mean : Centre::Edges;
        } else if (keyword == "drawn") {
            design.drawnByHand = true;
        } else if (keyword == "define") {
            // Only the built-in names count here, so that a name can be defined afresh further down.
            const bool builtIn = findMeasure(parseMeasureName(argument(2), {}).name);
            // A built-in name is looked up without the definitions, so an earlier definition of
            // the same name cannot get in its way. Other names may build on definitions made
            // further up.
            definitions_[argument(1)] = parseMeasureName(argument(2), builtIn ? Definitions{} : definitions_);
        } else if (keyword == "columns") {
            // Replaces the whole list; columns from an earlier line do not carry over.
            columns_.assign(words.begin() + 1, words.end());
        } else if (keyword == "sharp") {
            for (size_t i = 1; i < words.size(); ++i) {
                for (const auto& place : split(words[i], ',')) design.sharp.push_back(stretchOf(place));
            }
        } else {
            const bool hint = keyword == "hint";
            const bool clashes = keyword == "clash";
            const bool marked = hint || clashes;
            // Claims follow the place, which is word 0 on a plain line and word 1 after `hint` or
            // `clash`. A lone `hint` has no second word to skip, and taking 2 would leave the
            // span's range; `argument(1)` then makes the complaint.
            const auto claims = std::span(words).subspan(marked && words.size() > 1 ? 2 : 1);
            // Every place in the list gets all the claims: `10,20 y=3` claims a height of 3 at
            // both points.
            for (const auto& place : split(argument(marked ? 1 : 0), ','))
                readPlace(number, {.hint = hint, .clashes = clashes}, place, claims);
        }
    }

private:
    Stretch stretchOf(const std::string& text) const { return parseStretch(text, design.pointCount); }

    /// `kind` says whether the claims are hints or clash with others.
    void readPlace(int number, const Figure& kind, const std::string& place,
                   std::span<const std::string> claims) {
        // `10/20` sets one stretch against another, and without a slash a stretch is set against
        // itself. `10+20+30` pools: the first becomes the figure's stretch and the other two go to
        // `pooled`.
        const auto [first, second] = cut(place, "/");
        const auto stretches = split(first, '+');
        Figure figure{.stretch = stretchOf(stretches.front()),
                      .other = stretchOf(second.value_or(stretches.front())),
                      .hint = kind.hint,
                      .clashes = kind.clashes};
        if (stretches.size() > 1) {
            require(!second, "stretches that pass each other cannot be pooled");
            for (size_t i = 1; i < stretches.size(); ++i) figure.pooled.push_back(stretchOf(stretches[i]));
        }
        // Starts again for each place, so every place in a list reads the same columns.
        size_t column = 0;
        for (std::string claim : claims) {
            // A claim that starts with a letter, or with a minus and a letter, names its own
            // measure, as `-y=2` does. Anything else, such as `-1.5` or `<3`, is a bare value and
            // takes its name from the next column.
            if (std::isalpha(claim[0]) == 0 && !(claim.starts_with('-') && std::isalpha(claim[1]) != 0)) {
                require(column < columns_.size(), "no column for '" + claim + "'");
                const std::string& name = columns_[column++];
                // A blank has used up its column by now, so under `columns x y z` the values `1 _
                // 3` go to x and z.
                if (claim == kBlank) continue;
                // A bare `3` in column y becomes `y=3`, while `<3` has its relation already and
                // becomes `y<3`.
                claim = name + (claim.find_first_of(kRelations) == 0 ? "" : "=") + claim;
            }
            figure.text = fmt::format("line {}: {} {}", number, place, claim);
            // The first relation sign divides the claim, so in `y=3->5` it is the `=`, and the
            // arrow stays in the value.
            const auto relation = claim.find_first_of(kRelations);
            require(relation != std::string::npos, "'" + claim + "' claims nothing");
            readClaim(figure, claim.substr(0, relation), claim[relation], claim.substr(relation + 1));
        }
    }

    void readClaim(Figure figure, std::string subject, char relation, const std::string& value) {
        // `max(y)` is cut into `max` and `y)`, and the closing bracket is dropped below. Without a
        // bracket the whole subject is the measure's name.
        if (const auto [statistic, inner] = cut(subject, "("); inner) {
            require(kStatistics.contains(statistic) && inner->ends_with(')'),
                    "cannot read '" + subject + "'");
            figure.statistic = kStatistics.at(statistic);
            subject = inner->substr(0, inner->size() - 1);
        }
        MeasureName name = parseMeasureName(subject, definitions_);
        // These three names take a triple x,y,z. A pin goes straight into the design, while the
        // others become one measure for each axis: `p=1,_,3` claims x=1 and z=3, and `side` leads
        // to `sidex`, `sidey` and `sidez`.
        if (name.name != "pin" && name.name != "p" && name.name != "side") {
            return readMeasure(figure, name, relation, value);
        }
        const auto coordinates = split(value, ',');
        require(coordinates.size() == 3, "'" + value + "' is not x,y,z");
        if (name.name == "pin") return readPin(figure.stretch, name.lanes, coordinates);
        const std::string prefix = name.name == "p" ? "" : name.name;
        for (int axis : {0, 1, 2}) {
            name.name = prefix + "xyz"[axis];
            if (coordinates[axis] != kBlank) readMeasure(figure, name, relation, coordinates[axis]);
        }
    }

    void readPin(Stretch stretch, const std::string& lane, const std::vector<std::string>& coordinates) {
        // Each point of the stretch gets a pin of its own, with the same coordinates. A blank
        // leaves that coordinate of the pin unset.
        for (int point = stretch.first; point <= stretch.last; ++point) {
            maps::Pin pin{point, parseInteger(lane, 0, kLastLane)};
            for (int axis : {0, 1, 2}) {
                if (coordinates[axis] != kBlank) pin.coordinates[axis] = parseFloat(coordinates[axis]);
            }
            design.pins.push_back(pin);
        }
    }

    void readMeasure(Figure figure, const MeasureName& name, char relation, const std::string& value) {
        figure.measure = findMeasure(name.name);
        require(figure.measure, "no measure is called '" + name.name + "'");
        figure.sign = name.sign;
        // A window written in the claim comes before the measure's own.
        figure.window = name.window.value_or(figure.measure->window);
        // Each group of lanes makes a separate figure from the same value.
        for (const auto& pool : parseLanes(name.lanes, figure.measure->subject)) {
            figure.lanes = pool;
            readValue(figure, relation, value);
        }
    }

    void readValue(Figure figure, char relation, const std::string& value) {
        const auto [from, to] = cut(value, "->");
        const auto [low, high] = cut(value, "..");
        const Stretch stretch = figure.stretch;
        const Subject subject = figure.measure->subject;
        // True when the measure has a value at each of several points. Measures of a whole stretch
        // or of a pass give no such row of values.
        const bool series =
            stretch.first < stretch.last && subject != Subject::Stretch && subject != Subject::Passes;
        require(figure.pooled.empty() || (figure.statistic != Statistic::Every &&
                                          subject != Subject::Stretch && subject != Subject::Passes && !to),
                "only a mean, median, least or greatest value can be pooled over several stretches");
        // `3->5` over points 10 to 20 means 3 at point 10 and 5 at point 20. Each half is read
        // again with a stretch of one point, so it no longer counts as a series.
        if (to) {
            figure.stretch = {stretch.first, stretch.first};
            readValue(figure, relation, from);
            figure.stretch = {stretch.last, stretch.last};
            readValue(figure, relation, *to);
        } else if (relation == '<' || relation == '>') {
            (relation == '<' ? figure.high : figure.low) = boundOf(value, figure);
            // Only the side named by the relation has been set; the other keeps its default.
            design.figures.push_back(figure);
        } else if (high && relation == '=' && series && figure.statistic == Statistic::Every) {
            // Over a series, `2..5` says that the least value is 2 and the greatest 5, which is
            // more than lying between them. `5..2` means the same, so the values are compared
            // first, without their points. Each half keeps its own point: `2@10..5@20` has its
            // minimum at 10 and its maximum at 20. With the statistic changed, the calls below
            // cannot come back to this branch.
            const bool ascending =
                parseBound(cut(low, "@").first).value <= parseBound(cut(*high, "@").first).value;
            figure.statistic = Statistic::Min;
            readValue(figure, relation, ascending ? low : *high);
            figure.statistic = Statistic::Max;
            readValue(figure, relation, ascending ? *high : low);
        } else if (cut(low, "@").first == kBlank) {
            // `max(y)=_@80`: the extreme is reached at that point, whatever its value.
            require(!high && cut(low, "@").second &&
                        (figure.statistic == Statistic::Min || figure.statistic == Statistic::Max),
                    "only a least or greatest value may be left out, and only with the point where it lies");
            // A single point is its own middle; a longer stretch gives its middle point, rounded
            // down.
            figure.at = stretchOf(*cut(low, "@").second).middle();
            design.figures.push_back(figure);
        } else {
            figure.low = boundOf(low, figure);
            // A single value serves as both bounds.
            figure.high = boundOf(high.value_or(low), figure);
            // Lets a range be written either way round, so that `5..2` is stored as 2 to 5.
            if (figure.low.value > figure.high.value) std::swap(figure.low, figure.high);
            design.figures.push_back(figure);
        }
    }

    /// Reads `v` or `v@point`, noting the point in `figure`.
    Bound boundOf(const std::string& text, Figure& figure) const {
        const auto [number, point] = cut(text, "@");
        if (point) figure.at = stretchOf(*point).middle();
        return parseBound(number);
    }

    Definitions definitions_;
    std::vector<std::string> columns_;
};

}  // namespace

bool Design::isSharp(int point) const {
    return std::ranges::any_of(sharp, [&](Stretch stretch) { return stretch.contains(point); });
}

Design readDesign(std::istream& in, const std::string& name) {
    Reader reader;
    std::string text;
    // Blank lines and lines with only a `#` comment are skipped but still counted, so the numbers
    // in complaints match the file.
    for (int number = 1; std::getline(in, text); ++number) {
        std::istringstream line(cut(text, "#").first);
        std::vector<std::string> words{std::istream_iterator<std::string>(line), {}};
        try {
            if (!words.empty()) reader.readLine(number, std::move(words));
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", name, number, error.what()));
        }
    }
    // A file that could not be opened also ends here, because its stream yields no lines and no
    // `points` is read.
    require(reader.design.pointCount > 0, name + ": no design to read");
    return reader.design;
}

Design readDesign(const std::filesystem::path& file) {
    std::ifstream in(file);
    return readDesign(in, file.string());
}

}  // namespace roadfit
