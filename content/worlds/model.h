// A model is a piece of scenery that is built once and stands in many places, on many maps.
#pragma once

#include <vector>

#include "content/kit/shapes.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/template.h"

namespace content::worlds {

using engine::Color;
using engine::kForward;
using engine::kNoRotation;
using engine::kRight;
using engine::kUp;
using engine::Pose;
using engine::Random;
using engine::Ref;
using engine::rgb;
using engine::Template;
using engine::Vec2;
using engine::Vec3;

using Palette = std::vector<Color>;

inline constexpr Color kWhite{1};
inline constexpr Color kInk = rgb(0x17152e);
inline constexpr Color kGold = rgb(0xffc41f);

/// Lit, in the colours of the vertices.
const Ref<engine::Material>& paintedMaterial();

/// Adds the colours of the vertices to what is behind it, from both sides.
const Ref<engine::Material>& glowMaterial();

struct Model {
    Ref<engine::Mesh> mesh;
    std::vector<engine::MeshRenderer::Coarser> coarser;  ///< For the model at its own size.
    Ref<engine::Material> material = paintedMaterial();
    std::vector<Template> fittings;  ///< Moving parts and effects, which stay close to the mesh.
};

struct Range {
    float low = 0;
    float high = low;

    float draw(Random& random) const { return random.range(low, high); }
    bool holds(float value) const { return value >= low && value <= high; }
};

/// Entry `index` of a list that repeats for ever.
template <class T>
const T& cycle(const std::vector<T>& list, int index) {
    const int count = static_cast<int>(list.size());
    return list[(index % count + count) % count];
}

template <class T>
const T& pick(const std::vector<T>& list, Random& random) {
    return list[random.range(0, static_cast<int>(list.size()))];
}

/// Darker below 1 and brighter above it, with the same opacity.
inline Color shaded(Color color, float brightness) {
    return {Vec3(color) * brightness, color.a};
}

inline Color faded(Color color, float opacity) {
    return {Vec3(color), opacity};
}

inline engine::Quat yaw(float degrees) {
    return engine::rotationAbout(kUp, degrees);
}

/// A new child of `parent` that draws `mesh`.
engine::MeshRenderer& addDrawn(Template& parent, Ref<engine::Mesh> mesh,
                               Ref<engine::Material> material = paintedMaterial(), const Pose& pose = {});

/// A new child of `parent` that draws `model` up to `drawDistance`, or at any distance if that is 0.
Template& addModel(Template& parent, const Model& model, const Pose& pose, float drawDistance,
                   Color tint = kWhite);

/// Several models as one, each in its own pose, to be placed together. Their moving parts are left out.
Model together(const std::vector<std::pair<Model, Pose>>& parts);

/// Builds a mesh that sheds triangles as it shrinks on the screen.
Ref<engine::Mesh> withLevels(const MeshBuilder& mesh);

/// A flat polygon that is seen from both sides.
void addLeaf(MeshBuilder& mesh, std::vector<SurfacePoint> corners);

}  // namespace content::worlds
