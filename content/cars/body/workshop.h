// Holds the right half of a car while it is built, with a mesh for each kind of coat, and adds each kind of
// part to it.
#pragma once

#include "content/cars/body/coachwork.h"
#include "content/kit/mesh_builder.h"

namespace content {

class Workshop {
public:
    explicit Workshop(Detail detail) : detail_(detail) {}

    Detail detail() const { return detail_; }

    /// The mesh that takes `coat`, with its pose reset and its glow set.
    MeshBuilder& meshFor(const Coat& coat);

    void add(const Shell& shell, const std::vector<Arch>& arches = {});
    void add(const Wing& wing);
    void add(const Plate& plate);
    void add(const Bar& bar);
    void add(const Ball& ball);
    void add(const Barrel& barrel);

    /// Both halves.
    Coachwork finish() const;

private:
    /// `lift` is how far above its hull the skin lies, and `x` is that of `Shell`.
    void addSkin(const Skin& skin, const Coat& coat, float lift, float x);

    Detail detail_;
    std::array<MeshBuilder, Coat::kKindCount> meshes_;
};

}  // namespace content
