// What is drawn flat on top of the world: textured, coloured triangles, in the order in which they were
// added. Positions are pixels from the bottom left corner of the screen; winding does not matter. Edges are
// not anti-aliased, so a slanted or round outline belongs in the texture's opacity.
#pragma once

#include <array>
#include <span>

#include "engine/render/texture.h"

namespace engine {

struct OverlayVertex {
    Vec2 position{0};
    Vec2 uv{0};
    Pixel color{255};  ///< Multiplies the texture.
};

class Overlay {
public:
    /// A run of vertices, three for each triangle, that share a texture.
    struct Batch {
        Ref<Texture> texture;  ///< Nothing for plain colour.
        std::size_t first = 0;
        std::size_t count = 0;
    };

    /// Set by whoever knows that the overlay hides the whole screen; the world is then not drawn.
    bool coversScreen = false;

    void addTriangles(const Ref<Texture>& texture, std::span<const OverlayVertex> corners);

    /// The corners go round the quad.
    void addQuad(const Ref<Texture>& texture, const std::array<OverlayVertex, 4>& corners);

    /// Empties the list but keeps its memory.
    void clear();

    const std::vector<OverlayVertex>& vertices() const { return vertices_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    std::vector<OverlayVertex> vertices_;
    std::vector<Batch> batches_;
};

}  // namespace engine
