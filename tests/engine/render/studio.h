// A scene with a camera at the origin, drawn off screen on black by the real driver.
#pragma once

#include <gmock/gmock.h>

#include "engine/platform/offscreen.h"
#include "engine/render/components.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "tests/support/reference_picture.h"

namespace engine {

MATCHER_P(Shows, color, "is about " + testing::PrintToString(toPixel(color))) {
    constexpr float kTolerance = 3.0f / 255;
    return glm::all(glm::lessThanEqual(glm::abs(toColor(arg) - color), Vec4(kTolerance)));
}

inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

/// Two units wide, facing a camera that looks forward.
inline Ref<Mesh> card() {
    return share(Mesh({{{-1, 1, 0}, -kForward, {0, 0}},
                       {{1, 1, 0}, -kForward, {1, 0}},
                       {{1, -1, 0}, -kForward, {1, 1}},
                       {{-1, -1, 0}, -kForward, {0, 1}}},
                      {0, 1, 2, 0, 2, 3}));
}

/// What drawing one thing in two ways may change a pixel by, in steps of 255.
constexpr int kRoundingSteps = 2;

/// Like `card`, cut into `cells` squares each way.
inline Mesh card(std::uint32_t cells) {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row <= cells; ++row) {
        for (std::uint32_t column = 0; column <= cells; ++column) {
            const Vec2 at = Vec2(column, row) * (2.0f / static_cast<float>(cells));
            vertices.emplace_back(Vec3(at.x - 1, 1 - at.y, 0), -kForward, Vec2(0));
            const auto here = static_cast<std::uint32_t>(vertices.size() - 1);
            const std::uint32_t above = here - cells - 1;
            if (row > 0 && column > 0)
                indices.insert(indices.end(), {above - 1, above, here, above - 1, here, here - 1});
        }
    }
    return {std::move(vertices), std::move(indices)};
}

/// Of radius 1; `paint` colours it by direction.
inline Mesh ball(Color (*paint)(Vec3) = [](Vec3) { return Color(1); }) {
    constexpr std::uint32_t kSteps = 48;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (std::uint32_t row = 0; row <= kSteps; ++row) {
        for (std::uint32_t column = 0; column <= kSteps; ++column) {
            const Vec3 out = euler({180.0f * row / kSteps - 90, 360.0f * column / kSteps, 0}) * kForward;
            const auto here = static_cast<std::uint32_t>(vertices.size());
            const std::uint32_t above = here - kSteps - 1;
            vertices.emplace_back(out, out, Vec2(0), paint(out));
            if (row > 0 && column > 0)
                indices.insert(indices.end(), {here, above, above - 1, here, above - 1, here - 1});
        }
    }
    return {std::move(vertices), std::move(indices)};
}

inline Material flat(Color color, Blend blend = Blend::Opaque) {
    Material material;
    material.shading = Shading::Unlit;
    material.color = color;
    material.blend = blend;
    return material;
}

/// The picture is 100 pixels square, and at a distance of 5 a unit is 10 of them.
struct Studio : testing::Test {
    Scene world;
    Offscreen surface{{100, 100}};
    Renderer renderer{surface};
    Camera& camera = world.create("camera").add<Camera>();
    Overlay overlay;

    Studio() {
        camera.fieldOfView = 90;
        camera.clear = Camera::Clear::Color;
    }

    template <class T>
    T& place(Vec3 position) {
        SceneObject& object = world.create("thing");
        object.setPosition(position);
        return object.add<T>();
    }

    MeshRenderer& show(const Material& material, Vec3 position = {0, 0, 5}, Ref<Mesh> mesh = card()) {
        auto& shown = place<MeshRenderer>(position);
        shown.mesh = std::move(mesh);
        shown.material = share(material);
        return shown;
    }

    Image shot() {
        renderer.draw(world, overlay);
        return renderer.screenshot();
    }

    Pixel middle() { return shot().at(50, 50); }
};

}  // namespace engine
