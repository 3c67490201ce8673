#include "tools/roadfit/fit/fit.h"

#include <Eigen/Cholesky>
#include <algorithm>
#include <set>
#include <tuple>

#include "tools/roadfit/figures/readings.h"
#include "tools/roadfit/figures/review.h"
#include "tools/roadfit/fit/objective.h"
#include "tools/roadfit/fit/sketch.h"

namespace roadfit {
namespace {

constexpr double kLoosenesses[] = {40, 15, 6, 2.5, 1};
/// Rounds in which the figures still missed are given more weight, and by how much each time.
constexpr int kInsistences = 3;
constexpr double kInsistence = 2.5;
/// Tightening a road that is already in shape may insist longer.
constexpr int kTightenings = 30;
/// In the tight fit a spread is a fortieth of a figure's rounding. A figure out by more than its rounding is
/// missed however far out it is: beyond that it pulls less and less, so that no figure still met is given up
/// for it.
constexpr double kTightOutlier = 40;
/// A figure within this share of its rounding is met with room to spare, and pulls no closer.
constexpr double kTightBand = 0.6;
/// The manners of the road would otherwise hold a figure about its rounding out of its bound.
constexpr double kTightLooseness = 0.1;
constexpr int kMostSteps = 25;
constexpr double kLeastGain = 0.002;
constexpr double kFirstDamping = 0.01;
constexpr double kMostDamping = 1e13;

/// The normal equations of the residuals, in the coordinates of the knots. Only the lower triangle is kept.
class NormalEquations {
public:
    explicit NormalEquations(const maps::KnotLayout& layout)
        : matrix_(Eigen::MatrixXd::Zero(layout.variableCount() * kSectionSize,
                                        layout.variableCount() * kSectionSize)),
          gradient_(Eigen::VectorXd::Zero(matrix_.rows())),
          row_(gradient_) {
        for (int i = 0; i < layout.pointCount(); ++i) blends_.push_back(maps::sharesOf(i, layout));
    }

    void add(Real residual, double weight) {
        Eigen::Index first = row_.size();
        Eigen::Index end = 0;
        for (const auto [variable, slope] : tape::derivatives(residual)) {
            for (const auto [knot, share] : blends_[variable / kSectionSize]) {
                const Eigen::Index column = knot * kSectionSize + variable % kSectionSize;
                row_[column] += slope * share;
                first = std::min(first, column);
                end = std::max(end, column + 1);
            }
        }
        for (Eigen::Index i = first; i < end; ++i) {
            if (row_[i] == 0) continue;
            gradient_[i] += weight * residual.value * row_[i];
            matrix_.col(i).segment(i, end - i) += weight * row_[i] * row_.segment(i, end - i);
            row_[i] = 0;
        }
    }

    /// Damping resists a change to a cross-section far more than a move of the whole section.
    Eigen::VectorXd step(double damping) const {
        constexpr double kFreedomTogether = 0.98;
        Eigen::MatrixXd damped = matrix_;
        for (Eigen::Index i = 0; i < damped.rows(); ++i) {
            damped(i, i) += damping;
            for (Eigen::Index j = i; j / kSectionSize == i / kSectionSize; j += 3) {
                damped(j, i) -= damping * kFreedomTogether / maps::kLaneCount;
            }
        }
        return Eigen::LLT<Eigen::Ref<Eigen::MatrixXd>>(damped).solve(-gradient_);
    }

private:
    Eigen::MatrixXd matrix_;
    Eigen::VectorXd gradient_;
    Eigen::VectorXd row_;  ///< All zero between calls.
    std::vector<std::vector<maps::KnotShare>> blends_;
};

maps::Road moved(maps::Road knots, const Eigen::VectorXd& step) {
    for (int k = 0; k < std::ssize(knots); ++k) {
        for (int lane = 0; lane < maps::kLaneCount; ++lane) {
            for (int axis : {0, 1, 2}) knots[k][lane][axis] += step[coordinateIndex(k, lane, axis)];
        }
    }
    return knots;
}

void descend(const Objective& objective, maps::Road& knots) {
    double damping = kFirstDamping;
    int slightSteps = 0;
    for (int i = 0; i < kMostSteps && slightSteps < 2; ++i) {
        NormalEquations equations(objective.layout);
        const double cost =
            objective.cost(knots, [&](Real residual, double weight) { equations.add(residual, weight); });
        for (;; damping *= 6) {
            if (damping > kMostDamping) return;
            const maps::Road trial = moved(knots, equations.step(damping));
            const double trialCost = objective.cost(trial);
            if (trialCost < cost) {
                knots = trial;
                slightSteps = trialCost > cost * (1 - kLeastGain) ? slightSteps + 1 : 0;
                damping /= 3;
                break;
            }
        }
    }
}

/// False if no figure is missed.
bool emphasiseMisses(Objective& objective, const maps::Road& knots) {
    const maps::Road road = maps::buildTable({knots, objective.design.pins, objective.layout.details});
    bool any = false;
    for (size_t f = 0; f < objective.emphasis.size(); ++f) {
        const Figure& figure = objective.design.figures[f];
        if (figure.hint || !findMiss(figure, Course(road, objective.design.centre))) continue;
        objective.emphasis[f] *= kInsistence;
        any = true;
    }
    return any;
}

/// Aims each figure still missed beyond its bound by as much as it misses it, never further than its slack.
/// False if no figure is missed.
bool aimPastMisses(Objective& objective, const maps::Road& knots) {
    const maps::Road road = maps::buildTable({knots, objective.design.pins, objective.layout.details});
    const Course course(road, objective.design.centre);
    bool any = false;
    for (size_t f = 0; f < objective.aims.size(); ++f) {
        const Figure& figure = objective.design.figures[f];
        if (figure.hint || figure.clashes) continue;
        const auto miss = findMiss(figure, course);
        if (!miss) continue;
        const double value = miss->value.value;
        const Bound bound = value < miss->low.value ? miss->low : miss->high;
        const double reach = slackOf(figure, bound.value, course);
        objective.aims[f] = std::clamp(objective.aims[f] + bound.value - value, -reach, reach);
        any = true;
    }
    return any;
}

}  // namespace

maps::Road fitKnots(const Design& design) {
    maps::Road knots = sketchKnots(design);
    Objective objective{design};
    for (double looseness : kLoosenesses) {
        objective.looseness = looseness;
        descend(objective, knots);
    }
    for (int i = 0; i < kInsistences && emphasiseMisses(objective, knots); ++i) descend(objective, knots);
    return knots;
}

maps::Road tightenKnots(const Design& design, maps::Road knots, const std::vector<int>& details,
                        double holding) {
    Objective objective{design, {static_cast<int>(knots.size() - details.size()), details}};
    objective.outlier = kTightOutlier;
    objective.looseness = kTightLooseness;
    objective.band = kTightBand;
    if (holding > 0) {
        objective.anchor = maps::sampleKnots(knots, objective.layout);
        objective.anchorSpread = holding;
    }
    // The best road so far: fewest flaws, then fewest figures missed to their rounding, then within the
    // slack.
    const auto score = [&](const maps::Road& candidate) {
        const Review review = reviewRoad(design, maps::buildTable({candidate, design.pins, details}));
        return std::tuple(review.flaws.size(), review.misses.size(), review.slackMisses);
    };
    maps::Road best = knots;
    auto bestScore = score(best);
    for (int i = 0; i <= kTightenings; ++i) {
        if (i > 0 && !aimPastMisses(objective, knots)) break;
        descend(objective, knots);
        // Judged as it will be written, since a figure brought to rest on its bound may fall off it there.
        const maps::Road written = maps::asWritten(knots);
        if (const auto trial = score(written); trial < bestScore) {
            best = written;
            bestScore = trial;
        }
    }
    return best;
}

void addDetails(const Design& design, maps::RoadSource& source) {
    const Review review = reviewRoad(design, maps::buildTable(source));
    std::set<int> centres(source.details.begin(), source.details.end());
    const std::set<int> had = centres;
    // On points a multiple of this apart, so that details laid for neighbouring misses coincide.
    constexpr int kSpacing = maps::kDetailReach / 2;
    for (const Flaw& miss : review.misses) {
        for (int centre = miss.point - 2 * maps::kDetailReach; centre <= miss.point + 2 * maps::kDetailReach;
             centre += kSpacing) {
            centres.insert(std::clamp(centre / kSpacing * kSpacing, 0, design.pointCount - 1));
        }
    }
    for (int centre : centres) {
        if (had.contains(centre)) continue;
        source.details.push_back(centre);
        source.knots.push_back({});
    }
}

}  // namespace roadfit
