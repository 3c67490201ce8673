/*
 * Counts the pixels in which two pictures differ by more than a few steps, and turns the count
 * into a share that a gtest assertion holds against a tolerance.
 */
#include "tests/support/reference_picture.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kUnseenSteps = 8;  ///< Of 255, in any channel.

double shareThatDiffers(const Image& a, const Image& b) {
    // Pictures of unequal size count as wholly different. This also protects pixelsApart(), which
    // reads as many pixels from b as a has.
    if (a.width != b.width || a.height != b.height) return 1;
    return static_cast<double>(pixelsApart(a, b, kUnseenSteps)) / static_cast<double>(a.pixels.size());
}

}  // namespace

std::size_t pixelsApart(const Image& a, const Image& b, int steps) {
    const auto apart = [steps](Pixel one, Pixel other) {
        // Signed integers keep 3 - 5 at -2, which abs makes 2; unsigned channels would wrap round.
        return glm::any(glm::greaterThan(glm::abs(glm::ivec4(one) - glm::ivec4(other)), glm::ivec4(steps)));
    };
    return std::inner_product(a.pixels.begin(), a.pixels.end(), b.pixels.begin(), std::size_t{0}, std::plus(),
                              apart);
}

testing::AssertionResult matchesReference(const Image& picture, const std::string& name, double tolerance) {
    const fs::path reference = fs::path(FOURLANE_REFERENCES) / (name + ".png");
    // Any value switches this on, even an empty one. The new reference is then loaded back and
    // compared like any other.
    if (std::getenv("FOURLANE_UPDATE_REFERENCES")) picture.savePng(reference);
    const double share = shareThatDiffers(picture, Image::loadPng(reference));
    if (share <= tolerance) return testing::AssertionSuccess();

    const fs::path drawn = fs::absolute(name + ".drawn.png");
    picture.savePng(drawn);
    return testing::AssertionFailure() << 100 * share << "% of " << drawn << " differs from " << reference;
}

}  // namespace engine
