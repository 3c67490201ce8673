// Every part of a car is built three times from one description, for the three sizes at which it is seen.
#pragma once

#include <array>

namespace content {

enum class Detail { Showroom, Race, Distant };

/// The one of three values that suits `detail`.
template <class T>
T byDetail(Detail detail, T showroom, T race, T distant) {
    return std::array{showroom, race, distant}[static_cast<int>(detail)];
}

}  // namespace content
