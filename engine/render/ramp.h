// A value that changes along a life or a length: keys at even steps from 0 to 1, blended linearly.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// With no keys the value is 1.
template <class T>
T sampleRamp(const std::vector<T>& keys, float t) {
    if (keys.empty()) return T(1);
    const float place = (t > 0 ? std::min(t, 1.0f) : 0) * static_cast<float>(keys.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return glm::mix(keys[before], keys[std::min(before + 1, keys.size() - 1)],
                    place - static_cast<float>(before));
}

}  // namespace engine
