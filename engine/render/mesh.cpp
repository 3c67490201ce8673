#include "engine/render/mesh.h"

#include <algorithm>

#include "engine/assets/archive.h"
#include "engine/render/simplifier.h"

namespace engine {
namespace {

// Errors are shares of the mesh's radius.
constexpr float kFinestError = 1.0f / 1024;
constexpr float kCoarsestError = 1.0f / 8;
constexpr float kErrorGrowth = 1.5f;
constexpr float kWorthwhileShare =
    0.7f;  ///< A level is kept if it has at most this share of the last one's triangles.

}  // namespace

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
    archive(vertices_, indices_, coarser_);
    if (!archive.reading()) return;
    vertices_.shrink_to_fit();
    checkAndMeasure();
}

void Mesh::Level::describe(Archive& archive) {
    archive(error, indices);
}

void Mesh::addCoarserLevels() {
    coarser_.clear();
    Simplifier simplifier(vertices_, indices_);
    for (float share = kFinestError; share < kCoarsestError; share *= kErrorGrowth) {
        Level level{share * glm::length(bounds_.extent)};
        level.indices = simplifier.simplify(level.error);
        if (level.indices.empty()) break;
        if (level.indices.size() <= kWorthwhileShare * indicesAt(coarser_.size()).size())
            coarser_.push_back(std::move(level));
    }
}

std::size_t Mesh::levelWithin(float error) const {
    return std::ranges::count_if(coarser_, [&](const Level& level) { return level.error <= error; });
}

void Mesh::checkAndMeasure() {
    for (std::size_t level = 0; level <= coarser_.size(); ++level) {
        const std::vector<std::uint32_t>& corners = indicesAt(level);
        if (corners.size() % 3 != 0) fail("a mesh ends in the middle of a triangle");
        if (!corners.empty() && std::ranges::max(corners) >= vertices_.size()) {
            fail("a triangle names a vertex that its mesh lacks");
        }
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
