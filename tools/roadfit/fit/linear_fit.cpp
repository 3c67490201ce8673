/*
 * Turns each want into one sparse row divided by its spread, then finds the unknowns with the
 * least sum of squared misses over all rows. Halving a spread thus makes the same miss count four
 * times as much.
 */
#include "tools/roadfit/fit/linear_fit.h"

#include <Eigen/SparseCholesky>

namespace roadfit {

void LinearFit::want(const std::vector<Derivative>& terms, double target, double spread) {
    const int row = static_cast<int>(targets_.size());
    for (const auto [unknown, weight] : terms) entries_.push_back({row, unknown, weight / spread});
    targets_.push_back(target / spread);
}

std::vector<double> LinearFit::solve() const {
    constexpr double kPullToZero = 1e-12;  // Settles any unknown that nothing else does.
    std::vector<Eigen::Triplet<double>> triplets;
    for (const Entry& entry : entries_) triplets.emplace_back(entry.row, entry.column, entry.weight);
    Eigen::SparseMatrix<double> matrix(std::ssize(targets_), unknownCount_);
    matrix.setFromTriplets(triplets.begin(), triplets.end());

    Eigen::SimplicialLDLT<Eigen::SparseMatrix<double>> solver;
    // Without the shift on the diagonal, wants that are all differences would leave this matrix
    // singular, as any constant could be added to the solution.
    solver.setShift(kPullToZero).compute(matrix.transpose() * matrix);
    const Eigen::VectorXd solution =
        solver.solve(matrix.transpose() * Eigen::Map<const Eigen::VectorXd>(targets_.data(), matrix.rows()));
    return {solution.begin(), solution.end()};
}

}  // namespace roadfit
