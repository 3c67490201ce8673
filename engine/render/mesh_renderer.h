// Draws a mesh at its object's pose, for as long as it is running and has both a mesh and a material.
#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class MeshRenderer : public Component {
public:
    static constexpr std::string_view kTypeName = "MeshRenderer";

    /// Stands in for the mesh where a unit is drawn smaller than `belowPixels`.
    struct Coarser {
        float belowPixels = 0;
        Ref<Mesh> mesh;

        void describe(Archive& archive);
    };

    Ref<Mesh> mesh;
    std::vector<Coarser> coarser;  ///< Finest first. Judged at the object's origin, so parts change together.
    Ref<Material> material;
    Color tint{1};  ///< Clamped, then multiplies the material's colour.

    /// Not drawn when its bounds are this far from the camera or more; 0 for no limit.
    float drawDistance = 0;

    /// Over this last stretch of `drawDistance` it grows from nothing to its width, instead of popping up.
    float growDistance = 0;

    /// Far scenery that never comes nearer: the object's world position counts from the camera, and the mesh
    /// lies behind everything but the sky. Build it between 50 and 20000 units out; it gets no fog.
    bool backdrop = false;

    const Ref<Mesh>& meshAt(float pixelsPerUnit) const;

    /// What `growDistance` makes of its scale at that distance.
    Vec3 swellAt(float distance) const;

    void describe(Archive& archive) override;
};

}  // namespace engine
