#include "engine/render/gl/gpu_cache.h"

#include <algorithm>
#include <cstddef>

namespace engine::gl {
namespace {

using WidePixel = glm::u16vec4;

Image premultiplied(Image image) {
    for (Pixel& pixel : image.pixels) {
        if (pixel.a == 255) continue;
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel.a + 127) / 255;
    }
    return image;
}

/// The next mipmap level. A software driver would stall to make it.
Image halved(const Image& image) {
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    for (int y = 0; y < half.height; ++y) {
        const int top = y * image.height / half.height;
        const int bottom = (y + 1) * image.height / half.height - 1;
        for (int x = 0; x < half.width; ++x) {
            const int left = x * image.width / half.width;
            const int right = (x + 1) * image.width / half.width - 1;
            const WidePixel sum = WidePixel(image.at(left, top)) + WidePixel(image.at(right, top)) +
                                  WidePixel(image.at(left, bottom)) + WidePixel(image.at(right, bottom));
            half.at(x, y) = Pixel((sum + WidePixel(2)) / WidePixel(4));
        }
    }
    return half;
}

void upload(const Texture& texture) {
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);

    Image image = premultiplied(texture.image);
    for (GLint level = 0;; ++level) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     image.pixels.data());
        if (!texture.mipmaps || image.pixels.size() <= 1) break;
        image = halved(image);
    }
}

void describeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

VertexBuffer::VertexBuffer() {
    bind();
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    describeAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    describeAttribute(1, 4, GL_BYTE, offsetof(Vertex, normalAndGlow));
    describeAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    describeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

void VertexBuffer::fill(std::span<const Vertex> vertices, GLenum usage) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), usage);
}

void GpuCache::bind(const Ref<Mesh>& mesh) {
    MeshCopy& copy = meshes_[mesh.get()];
    copy.vertices.bind();
    if (copy.source.expired()) {
        copy.source = mesh;
        copy.vertices.fill(mesh->vertices(), GL_STATIC_DRAW);
    }
}

void GpuCache::bind(const Ref<Texture>& texture) {
    TextureCopy& copy = textures_[texture.get()];
    glBindTexture(GL_TEXTURE_2D, copy.name);
    if (copy.source.expired()) {
        copy.source = texture;
        upload(*texture);
    }
}

void GpuCache::dropExpired() {
    const auto expired = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes_, expired);
    std::erase_if(textures_, expired);
}

}  // namespace engine::gl
