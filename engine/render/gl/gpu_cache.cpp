#include "engine/render/gl/gpu_cache.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <functional>
#include <vector>

namespace engine::gl {
namespace {

constexpr int kBandRows = 32;

/// A closure rather than a function, so that the loops that take it can inline it.
constexpr auto premultiplied = [](Pixel pixel) -> Pixel {
    if (pixel.a == 255) return pixel;
    return {(glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a};
};

/// The next mipmap level, of pixels that have been through `convert`. A software driver would stall to make
/// it. The columns that each pixel takes are worked out once for all rows: a large picture that is shown at
/// half its size is halved while a frame waits.
template <class Convert>
Image halved(const Image& image, Convert convert) {
    Image half(std::max(image.width / 2, 1), std::max(image.height / 2, 1));
    std::vector<std::array<int, 2>> columns(half.width);
    for (int x = 0; x < half.width; ++x)
        columns[x] = {x * image.width / half.width, (x + 1) * image.width / half.width - 1};
    for (int y = 0; y < half.height; ++y) {
        const Pixel* top =
            &image.pixels[static_cast<std::size_t>(y * image.height / half.height) * image.width];
        const Pixel* bottom =
            &image.pixels[static_cast<std::size_t>((y + 1) * image.height / half.height - 1) * image.width];
        Pixel* row = &half.at(0, y);
        for (int x = 0; x < half.width; ++x) {
            const auto [left, right] = columns[x];
            const std::array corners{convert(top[left]), convert(top[right]), convert(bottom[left]),
                                     convert(bottom[right])};
            for (int channel = 0; channel < 4; ++channel) {
                const int sum =
                    corners[0][channel] + corners[1][channel] + corners[2][channel] + corners[3][channel];
                row[x][channel] = static_cast<std::uint8_t>((sum + 2) >> 2);
            }
        }
    }
    return half;
}

/// A few rows at a time, so that a large picture is never in memory a third time.
template <class Convert>
void uploadLevel(GLint level, const Image& image, Convert convert) {
    std::vector<Pixel> band;
    for (int top = 0; top < image.height; top += kBandRows) {
        const int rows = std::min(kBandRows, image.height - top);
        band.resize(image.width * rows);
        std::ranges::transform(std::span(image.pixels).subspan(top * image.width, band.size()), band.begin(),
                               convert);
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, top, image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        band.data());
    }
}

/// Leaves out the `shrink` finest levels of the picture's mipmap chain: what is never seen that close.
void upload(const Texture& texture, const Image& image, int shrink) {
    const GLint wrap = texture.wrap == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    texture.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);

    Image smaller;
    for (int skipped = 0; skipped < shrink; ++skipped)
        smaller = skipped == 0 ? halved(image, premultiplied) : halved(smaller, std::identity());
    const Image& base = shrink == 0 ? image : smaller;
    const int levels = texture.mipmaps ? std::bit_width<unsigned>(std::max(base.width, base.height)) : 1;
    glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, base.width, base.height);
    if (shrink == 0) {
        uploadLevel(0, image, premultiplied);
    } else {
        uploadLevel(0, base, std::identity());
    }
    for (GLint level = 1; level < levels; ++level) {
        smaller = level == 1 && shrink == 0 ? halved(image, premultiplied) : halved(smaller, std::identity());
        uploadLevel(level, smaller, std::identity());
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
    const auto [entry, fresh] = meshes_.try_emplace(mesh.get(), mesh);
    entry->second.vertices.bind();
    if (fresh) entry->second.vertices.fill(mesh->vertices(), GL_STATIC_DRAW);
}

void GpuCache::bind(const Ref<Texture>& texture, int shrink) {
    auto [entry, fresh] = textures_.try_emplace(texture.get(), texture);
    if (!fresh && shrink >= entry->second.shrink) {
        glBindTexture(GL_TEXTURE_2D, entry->second.name);
        return;
    }
    if (!fresh) {  // Its storage cannot grow: a finer copy needs a texture of its own.
        textures_.erase(entry);
        entry = textures_.try_emplace(texture.get(), texture).first;
    }
    glBindTexture(GL_TEXTURE_2D, entry->second.name);
    entry->second.shrink = shrink;
    if (texture->image.pixels.empty()) {
        upload(*texture, texture->pixels(), shrink);
    } else {
        upload(*texture, texture->image, shrink);
    }
    texture->letPixelsGo();
}

void GpuCache::dropExpired() {
    const auto expired = [](const auto& entry) { return entry.second.source.expired(); };
    std::erase_if(meshes_, expired);
    std::erase_if(textures_, expired);
}

}  // namespace engine::gl
