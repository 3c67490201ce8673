// Picks the triangles of a view's meshes that can be seen. A software driver takes ten times as long to throw
// a triangle away, and shades a hidden pixel as dearly as any other; a road that fills the lower half of the
// screen hides half the world.
#pragma once

#include <span>

#include "engine/render/occlusion.h"
#include "engine/render/view.h"

namespace engine {

class TriangleSieve {
public:
    void begin(const View& view);

    /// The indices of the triangles that face the camera, reach the screen and the centre of a pixel on it,
    /// and are not behind the solid ones that were sifted before. They are good until the next call.
    std::span<const std::uint32_t> sift(const Draw& draw);

private:
    /// The world or the backdrop, which have depths of their own.
    struct Space {
        Mat4 toScreen{1};  ///< Gives column and row, each times the depth, and in w the depth.
        float nearest = 0;
        float farthest = 0;
    };

    /// Which of a mesh's triangles are drawn, and whether they hide what is behind them.
    struct Faces {
        bool front;  ///< Those that run clockwise on the screen.
        bool back;
        bool solid;
    };

    bool hides(const Bounds& bounds, const Mat4& toScreen, const Space& space) const;
    bool shows(Occlusion::Triangle triangle, Faces faces);

    /// For a triangle that reaches past the near or the far plane.
    bool showsInPart(const std::array<Vec4, 3>& corners, const Space& space, Faces faces);

    Occlusion occlusion_;
    Vec2 pixelsPerColumn_{0};  ///< Nothing if the screen's size is not known.
    Space world_;
    Space backdrop_;
    std::vector<Vec3> points_;  ///< Of the vertices; all 0 for one that is too near or too far.
    std::vector<std::uint32_t> kept_;
};

}  // namespace engine
