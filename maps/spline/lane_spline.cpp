#include "maps/spline/lane_spline.h"

#include <algorithm>
#include <cstdlib>

namespace maps {

std::array<KnotShare, 4> blendOf(int point, int knotCount) {
    const int last = knotCount - 1;
    const double parameter = static_cast<double>(point * last) / (pointCountFor(knotCount) - 1);
    const int span = std::min(static_cast<int>(parameter), last - 1);
    const double u = parameter - span;
    return {{{std::abs(span - 1), u * (-1 + u * (2 - u)) / 2},
             {span, (2 + u * u * (3 * u - 5)) / 2},
             {span + 1, u * (1 + u * (4 - 3 * u)) / 2},
             {std::min(span + 2, last), u * u * (u - 1) / 2}}};
}

}  // namespace maps
