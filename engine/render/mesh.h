// Triangles as an asset. A triangle a, b, c faces the way of cross(b - a, c - a): its corners run clockwise
// when it is seen from the front. A mesh is culled as a whole, so large things are best cut into pieces.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/render/image.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    glm::i8vec4 normalAndGlow{0, 127, 0, 0};
    Vec2 uv{0};
    Pixel color{255};

    Vertex() = default;

    /// `glow`, from 0 to 1, is how far the vertex ignores the lighting: lamps can share a mesh with walls.
    Vertex(Vec3 at, Vec3 normal, Vec2 textureAt = Vec2(0), Color tint = Color(1), float glow = 0);

    Vec3 normal() const { return Vec3(normalAndGlow) / 127.0f; }
};

/// A box along the axes.
struct Bounds {
    Vec3 center{0};
    Vec3 extent{0};  ///< Half the size.
};

struct Mesh : Asset {
    static constexpr std::string_view kTypeName = "Mesh";

    Mesh() = default;

    /// Three indices for each triangle; one that names no vertex is an Error.
    Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const Bounds& bounds() const { return bounds_; }
    std::size_t triangleCount() const { return indices_.size() / 3; }

    /// Works out coarser levels of detail, which the renderer uses wherever the difference is under a pixel.
    /// Worth it for anything of a few hundred triangles that is mostly seen small.
    void addCoarserLevels();

    /// The coarsest level that strays by at most `error` units. Level 0 is the mesh itself.
    std::size_t levelWithin(float error) const;
    const std::vector<std::uint32_t>& indicesAt(std::size_t level) const {
        return level == 0 ? indices_ : coarser_[level - 1].indices;
    }

    void describe(Archive& archive) override;

private:
    struct Level {
        float error = 0;  ///< Units.
        std::vector<std::uint32_t> indices;

        void describe(Archive& archive);
    };

    void checkAndMeasure();

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<Level> coarser_;  ///< By rising error.
    Bounds bounds_;
};

}  // namespace engine
