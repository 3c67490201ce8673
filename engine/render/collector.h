// Turns the scene into views. This is the only place where drawing reads the scene, and where the components
// that work only when they are drawn get their turn.
#pragma once

#include <span>

#include "engine/render/view.h"

namespace engine {

class Camera;
class Scene;

class Collector {
public:
    /// One view for each camera that shows, in the order of drawing. They are good until the next call.
    std::span<const View> collect(Scene& scene, Vec2 screen);

private:
    struct Sky {
        Atmosphere atmosphere;
        std::vector<Draw> draws;
    };

    const std::vector<Draw>& skyOf(const Atmosphere& atmosphere);

    std::vector<View> views_;
    std::vector<Sky> skies_;  ///< The last few that were built.
};

}  // namespace engine
