// Turns the scene into a view. This is the only place where drawing reads the scene, and where the components
// that work only when they are drawn get their turn.
#pragma once

#include "engine/render/view.h"

namespace engine {

class Scene;

class Collector {
public:
    /// Good until the next call; nothing if no camera is running.
    const View* collect(Scene& scene, Vec2 screen);

private:
    struct Sky {
        Atmosphere atmosphere;
        std::vector<Draw> draws;
    };

    const std::vector<Draw>& skyOf(const Atmosphere& atmosphere);

    View view_;
    std::vector<Sky> skies_;  ///< The last few that were built.
};

}  // namespace engine
