// A number that can remember how it was computed, so that each measure of a course is written once and yields
// both its value, for the tests, and its derivatives, for the fit. Only numbers that descend from a variable
// are recorded, on one tape that the whole program shares.
#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace roadfit {

struct Real {
    static constexpr int kConstant = -1;

    Real(double value = 0, int node = kConstant) : value(value), node(node) {}

    double value;
    int node;  ///< Its place on the tape.
};

struct Derivative {
    int variable;
    double slope;
};

namespace tape {

Real variable(double value, int index);
Real record(double value, Real a, double slopeA, Real b, double slopeB);
/// A variable may appear more than once; its slopes add up.
std::vector<Derivative> derivatives(Real result);
/// Forgets every number recorded so far.
void clear();

}  // namespace tape

/// The result of an operation on a and b, given its slope with respect to each.
inline Real derive(double value, Real a, double slopeA, Real b = {}, double slopeB = 0) {
    if (a.node == Real::kConstant && b.node == Real::kConstant) return value;
    return tape::record(value, a, slopeA, b, slopeB);
}

/// Keeps slopes and quotients finite where a length vanishes.
inline constexpr double kTiny = 1e-12;
inline constexpr double kDegreesPerRadian = 180 / std::numbers::pi;

// clang-format off
inline Real operator+(Real a, Real b) { return derive(a.value + b.value, a, 1, b, 1); }
inline Real operator-(Real a, Real b) { return derive(a.value - b.value, a, 1, b, -1); }
inline Real operator-(Real a) { return derive(-a.value, a, -1); }
inline Real operator*(Real a, Real b) { return derive(a.value * b.value, a, b.value, b, a.value); }
inline Real abs(Real a) { return a.value < 0 ? -a : a; }
// clang-format on

inline Real operator/(Real a, Real b) {
    const double inverse = 1 / (std::abs(b.value) < kTiny ? kTiny : b.value);
    return derive(a.value * inverse, a, inverse, b, -a.value * inverse * inverse);
}

inline Real sqrt(Real a) {
    const double root = std::sqrt(a.value + kTiny);
    return derive(root, a, 0.5 / root);
}

/// The angle of (x, y) from the x axis, in degrees.
inline Real angleOf(Real y, Real x) {
    const double scale = kDegreesPerRadian / (x.value * x.value + y.value * y.value + kTiny);
    return derive(std::atan2(y.value, x.value) * kDegreesPerRadian, y, x.value * scale, x, -y.value * scale);
}

/// `degrees` plus the whole turns that bring it nearest to `reference`.
inline Real nearestTurn(Real degrees, double reference) {
    return degrees + 360 * std::round((reference - degrees.value) / 360);
}

struct Vec {
    Real x, y, z;
};

// clang-format off
inline Vec operator+(const Vec& a, const Vec& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec operator-(const Vec& a, const Vec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec operator*(const Vec& a, Real s) { return {a.x * s, a.y * s, a.z * s}; }
inline Real dot(const Vec& a, const Vec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Real length(const Vec& a) { return sqrt(dot(a, a)); }
inline Vec unit(const Vec& a) { return a * (1 / length(a)); }
/// As seen from above.
inline Vec plan(const Vec& a) { return {a.x, 0, a.z}; }
inline Real headingOf(const Vec& a) { return angleOf(a.x, a.z); }
inline Real pitchOf(const Vec& a) { return angleOf(a.y, length(plan(a))); }
/// The level unit vector to the right of someone facing along a.
inline Vec rightOf(const Vec& a) { return unit({a.z, 0, -a.x}); }
/// What is left of a without its part along the unit vector `axis`.
inline Vec squareTo(const Vec& a, const Vec& axis) { return a - axis * dot(a, axis); }
// clang-format on

inline Vec cross(const Vec& a, const Vec& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

inline Real angleBetween(const Vec& a, const Vec& b) {
    return angleOf(length(cross(a, b)), dot(a, b));
}

}  // namespace roadfit
