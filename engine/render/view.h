// What one camera sees in one frame, as plain data: culled, sorted, and with no way back to the scene.
#pragma once

#include <optional>

#include "engine/render/environment.h"
#include "engine/render/material.h"
#include "engine/render/sprite_list.h"

namespace engine {

/// One mesh, or one run of the view's sprites.
struct Draw {
    /// In the order of drawing. What is solid comes first and near to far, so that it hides what follows.
    enum class Pass : std::uint8_t { Solid, SolidBackdrop, Sky, BlendedBackdrop, Blended };

    Pass pass = Pass::Solid;
    Ref<Material> material;
    Ref<Mesh> mesh;  ///< Nothing for sprites.
    std::size_t firstSpriteVertex = 0;
    std::size_t spriteVertexCount = 0;
    Pose pose;  ///< Along the world's axes, but counted from the camera.
    Color tint{1};
    float distance = 0;
    std::size_t level = 0;  ///< Of detail.

    bool inBackdrop() const { return pass != Pass::Solid && pass != Pass::Blended; }
    bool mirrored() const { return pose.scale.x * pose.scale.y * pose.scale.z < 0; }
};

struct View {
    /// The depths between which the backdrop and the sky lie.
    static constexpr float kBackdropNear = 30;
    static constexpr float kBackdropFar = 40000;

    // Both take positions that are counted from the camera, which keeps them precise far from the origin.
    Mat4 clipFromWorld{1};
    Mat4 clipFromBackdrop{1};
    float aspect = 1;  ///< The screen's width over its height.
    Vec2 pixels{0};    ///< The screen's size, if known.
    float nearPlane = 0.5f;
    float farPlane = 2;

    std::optional<Color> clearColor;  ///< Nothing if the sky covers the screen.
    Atmosphere atmosphere;
    double time = 0;  ///< Game seconds.
    std::vector<Draw> draws;
    SpriteList sprites;
};

}  // namespace engine
