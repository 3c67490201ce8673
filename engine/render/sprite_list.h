// Triangles in world space that are made afresh for every frame: particles and text. They are unlit
// and two-sided, and each run of them shares a material.
#pragma once

#include <array>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

class SpriteList {
public:
    /// The corners go round the quad from its top left to its bottom left, as do the texture's.
    void addQuad(const std::array<Vec3, 4>& corners, Color color, Vec2 uvLow = Vec2(0),
                 Vec2 uvHigh = Vec2(1)) {
        const std::array uvs{uvLow, Vec2(uvHigh.x, uvLow.y), uvHigh, Vec2(uvLow.x, uvHigh.y)};
        const Pixel pixel = toPixel(color);
        for (int corner : {0, 1, 2, 0, 2, 3}) add(corners[corner], uvs[corner], pixel);
    }

    /// One corner of a triangle.
    void add(Vec3 position, Vec2 uv, Pixel color) {
        Vertex& vertex = vertices_.emplace_back();
        vertex.position = position;
        vertex.uv = uv;
        vertex.color = color;
    }

    void clear() { vertices_.clear(); }
    const std::vector<Vertex>& vertices() const { return vertices_; }

private:
    std::vector<Vertex> vertices_;
};

}  // namespace engine
