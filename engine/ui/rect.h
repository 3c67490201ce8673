// An upright rectangle, y up, and the placement of one coordinate system in another.
#pragma once

#include "engine/core/math.h"

namespace engine {

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect around(Vec2 centre, Vec2 size) { return {centre - size / 2.0f, centre + size / 2.0f}; }

    Vec2 size() const { return max - min; }
    Vec2 centre() const { return (min + max) / 2.0f; }
    bool contains(Vec2 point) const {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
};

/// Where a UI object lies on the screen.
struct Placement {
    Vec2 centre{0};  ///< Pixels from the bottom left corner.
    Vec2 size{0};    ///< The object's own units.
    Vec2 scale{1};   ///< Pixels for each of those units.

    Rect onScreen() const { return Rect::around(centre, size * glm::abs(scale)); }
};

}  // namespace engine
