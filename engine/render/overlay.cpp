/*
 * Gathers triangles into one list of vertices, and starts a new batch only where the texture
 * changes.
 */
#include "engine/render/overlay.h"

namespace engine {

void Overlay::addTriangles(const Ref<Texture>& texture, std::span<const OverlayVertex> corners) {
    if (corners.size() % 3 != 0) fail("{} corners do not make whole triangles", corners.size());
    if (corners.empty()) return;
    // Only the last batch may grow, which keeps the drawing order: textures A, B, A make three
    // batches. It must be opened before the vertices go in, as it begins at their present count.
    if (batches_.empty() || batches_.back().texture != texture)
        batches_.push_back({texture, vertices_.size()});
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
    batches_.back().count += corners.size();
}

void Overlay::addQuad(const Ref<Texture>& texture, const std::array<OverlayVertex, 4>& corners) {
    addTriangles(texture, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void Overlay::clear() {
    vertices_.clear();
    batches_.clear();
    coversScreen = false;
}

}  // namespace engine
