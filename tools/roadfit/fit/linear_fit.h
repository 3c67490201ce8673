// Linear least squares over the values of one quantity at every point of a course.
#pragma once

#include <vector>

#include "tools/roadfit/figures/real.h"

namespace roadfit {

class LinearFit {
public:
    explicit LinearFit(int unknownCount) : unknownCount_(unknownCount) {}

    /// Wants the weighted sum of some unknowns to be `target`, give or take `spread`.
    void want(const std::vector<Derivative>& terms, double target, double spread);
    void wantValue(int i, double target, double spread) { want({{i, 1}}, target, spread); }
    void wantChange(int from, int to, double target, double spread) {
        want({{from, -1}, {to, 1}}, target, spread);
    }
    /// Wants the second difference about unknown i to be `target`.
    void wantBend(int i, double target, double spread) {
        want({{i - 1, 1}, {i, -2}, {i + 1, 1}}, target, spread);
    }

    std::vector<double> solve() const;

private:
    struct Entry {
        int row, column;
        double weight;
    };

    int unknownCount_;
    std::vector<Entry> entries_;
    std::vector<double> targets_;
};

}  // namespace roadfit
