/*
 * Cuts the text at its first "x" and puts both halves through the same check.
 */
#include "engine/platform/surface_size.h"

#include <charconv>

#include "engine/core/error.h"
#include "engine/render/image.h"

namespace engine {

glm::ivec2 parseSurfaceSize(std::string_view text) {
    constexpr int kSmallest = 64;
    const auto side = [&](std::string_view digits) {
        int pixels = 0;
        const char* end = digits.data() + digits.size();
        // All the digits must be used up, so "540x960x2" fails on "960x2"; an empty or overflowing
        // side leaves `pixels` at 0, below the minimum.
        if (std::from_chars(digits.data(), end, pixels).ptr != end || pixels < kSmallest ||
            pixels > Image::kMaxSide) {
            fail("\"{}\" is not a size such as 540x960, with sides from {} to {}", text, kSmallest,
                 Image::kMaxSide);
        }
        return pixels;
    };
    const std::size_t cross = text.find('x');
    return {side(text.substr(0, cross)), side(cross == text.npos ? "" : text.substr(cross + 1))};
}

}  // namespace engine
