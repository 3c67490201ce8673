// The spine of a course: the lanes' centre line at even steps, with the frame that the lanes give it and each
// lane's place in that frame. The road's up comes from the lanes alone, so it holds on walls and upside down.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "game/data/layout.h"
#include "game/paths/road_data.h"

namespace content {

inline constexpr float kSpineStep = 3.5f;

struct Station {
    float distance = 0;
    float index = 0;  ///< The lane point abreast of it, with its fraction.
    engine::Vec3 centre;
    engine::Vec3 forward;
    engine::Vec3 right;
    engine::Vec3 up;
    std::array<engine::Vec2, game::kLaneCount> lanes;  ///< To the right of the centre, and above it.

    engine::Vec2 place(engine::Vec3 point) const {
        return {glm::dot(point - centre, right), glm::dot(point - centre, up)};
    }
};

/// From lane point 0 to the last.
std::vector<Station> traceSpine(const game::MapPath& map);

/// Blurs `values` with a bell curve whose spread is given in entries. `weights` may be empty.
template <class T>
std::vector<T> blur(const std::vector<T>& values, float spread, const std::vector<float>& weights = {}) {
    const int count = static_cast<int>(values.size());
    std::vector<T> blurred;
    for (int i = 0; i < count; ++i) {
        // The window stays even about its middle, so that the ends are not dragged inwards.
        const int reach = std::min({static_cast<int>(3 * spread + 1), i, count - 1 - i});
        T sum{};
        float total = 0;
        for (int j = i - reach; j <= i + reach; ++j) {
            const float away = static_cast<float>(j - i) / spread;
            const float weight = std::exp(-away * away / 2) * (weights.empty() ? 1 : weights[j]);
            sum += values[j] * weight;
            total += weight;
        }
        blurred.push_back(sum / total);
    }
    return blurred;
}

}  // namespace content
