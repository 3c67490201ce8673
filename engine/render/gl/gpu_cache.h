// The graphics driver's copies of meshes and textures. One is made when its asset is first drawn, and freed
// once the asset is gone.
#pragma once

#include <span>
#include <unordered_map>

#include "engine/render/gl/gl_object.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace engine::gl {

/// A buffer of `Vertex` that shaders can read.
class VertexBuffer {
public:
    VertexBuffer();

    void fill(std::span<const Vertex> vertices, GLenum usage);
    void bind() const { glBindVertexArray(layout_); }

private:
    VertexArrayName layout_;
    BufferName buffer_;
};

class GpuCache {
public:
    /// Only the vertices: which triangles are drawn changes from frame to frame.
    void bind(const Ref<Mesh>& mesh);

    /// The copy's colours are premultiplied by their opacity, so that filtering leaves no fringes. Once it is
    /// made, the texture may let its own pixels go. A copy may be `shrink` times halved, for a texture that
    /// is only ever shown that much smaller than it is; asked for a finer one later, it is made again.
    void bind(const Ref<Texture>& texture, int shrink = 0);

    /// Call it before each frame: a new asset may have the address of one that has gone.
    void dropExpired();
    std::size_t size() const { return meshes_.size() + textures_.size(); }

private:
    struct MeshCopy {
        std::weak_ptr<const Mesh> source;
        VertexBuffer vertices;
    };

    struct TextureCopy {
        std::weak_ptr<const Texture> source;
        TextureName name;
        int shrink = 0;  ///< Times halved.
    };

    std::unordered_map<const Mesh*, MeshCopy> meshes_;
    std::unordered_map<const Texture*, TextureCopy> textures_;
};

}  // namespace engine::gl
