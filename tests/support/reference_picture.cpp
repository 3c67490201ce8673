#include "tests/support/reference_picture.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kUnseenSteps = 8;  ///< Of 255, in any channel.

bool differPlainly(Pixel a, Pixel b) {
    return glm::any(glm::greaterThan(glm::abs(glm::ivec4(a) - glm::ivec4(b)), glm::ivec4(kUnseenSteps)));
}

double shareThatDiffers(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height) return 1;
    return std::inner_product(a.pixels.begin(), a.pixels.end(), b.pixels.begin(), 0.0, std::plus(),
                              differPlainly) /
           static_cast<double>(a.pixels.size());
}

}  // namespace

testing::AssertionResult matchesReference(const Image& picture, const std::string& name, double tolerance) {
    const fs::path reference = fs::path(FOURLANE_REFERENCES) / (name + ".png");
    if (std::getenv("FOURLANE_UPDATE_REFERENCES")) picture.savePng(reference);
    const double share = shareThatDiffers(picture, Image::loadPng(reference));
    if (share <= tolerance) return testing::AssertionSuccess();

    const fs::path drawn = fs::absolute(name + ".drawn.png");
    picture.savePng(drawn);
    return testing::AssertionFailure() << 100 * share << "% of " << drawn << " differs from " << reference;
}

}  // namespace engine
