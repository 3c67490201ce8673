#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/assets/archive.h"

namespace engine {

Vertex::Vertex(Vec3 at, Vec3 normal, Vec2 textureAt, Color tint, float glow)
    : position(at),
      normalAndGlow(glm::round(Vec4(directionOr(normal, kUp), glm::clamp(glow, 0.0f, 1.0f)) * 127.0f)),
      uv(textureAt),
      color(toPixel(tint)) {}

void Vertex::describe(Archive& archive) {
    archive(position, normalAndGlow, uv, color);
}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    checkAndMeasure();
}

void Mesh::describe(Archive& archive) {
    archive(vertices_, indices_);
    if (!archive.reading()) return;
    vertices_.shrink_to_fit();
    checkAndMeasure();
}

void Mesh::checkAndMeasure() {
    if (indices_.size() % 3 != 0) fail("a mesh ends in the middle of a triangle");
    if (!indices_.empty() && std::ranges::max(indices_) >= vertices_.size()) {
        fail("a triangle names a vertex that its mesh lacks");
    }
    if (vertices_.empty()) return;

    Vec3 low = vertices_.front().position;
    Vec3 high = low;
    for (const Vertex& vertex : vertices_) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    bounds_ = {(low + high) / 2.0f, (high - low) / 2.0f};
}

}  // namespace engine
