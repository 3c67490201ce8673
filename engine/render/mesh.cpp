/*
 * Builds, stores and checks triangle meshes together with coarser index lists that share the same
 * vertices. A mesh is checked and measured when it is built and again after it is read, before its
 * indices are put to use. The coarser levels are made on request from the measured bounds, each
 * with a larger error than the one before, and a level is later chosen by comparing those errors
 * with a limit.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/assets/archive.h"
#include "engine/render/simplifier.h"

namespace engine {
namespace {

// Errors are shares of the mesh's radius.
constexpr float kFinestError = 1.0f / 1024;
constexpr float kCoarsestError = 1.0f / 8;
// From 1/1024 up to 1/8 this makes 12 tries at most, as 1.5^11 is about 86 and 1.5^12 about 130,
// past the ratio of 128.
constexpr float kErrorGrowth = 1.5f;
constexpr float kWorthwhileShare =
    0.7f;  ///< A level is kept if it has at most this share of the last one's triangles.

/// Stores records of 32-bit words in a form that compresses to about a third: each word as its difference
/// from the same word of the record before, and the bytes sorted by their place in the record.
template <class Record>
void packed(Archive& archive, std::vector<Record>& records) {
    constexpr std::size_t kWords = sizeof(Record) / sizeof(std::uint32_t);
    Bytes planes(records.size() * sizeof(Record));
    const auto byteOf = [&](std::size_t record, std::size_t word, std::size_t byte) -> std::uint8_t& {
        // All first bytes of word 0 come first, then all its second bytes, and so on. With three
        // one-word records, byte 1 of record 2 lands at (0 * 4 + 1) * 3 + 2 = 5.
        return planes[(word * 4 + byte) * records.size() + record];
    };
    std::array<std::uint32_t, kWords> before{};
    static_assert(sizeof before == sizeof(Record));

    for (std::size_t record = 0; record < records.size() && !archive.reading(); ++record) {
        std::array<std::uint32_t, kWords> words{};
        std::memcpy(words.data(), &records[record], sizeof words);
        for (std::size_t word = 0; word < kWords; ++word) {
            // Unsigned differences wrap, and the sum on reading wraps back: 5, 7, 6 is stored as
            // 5, 2, 0xFFFFFFFF.
            for (std::size_t byte = 0; byte < 4; ++byte)
                byteOf(record, word, byte) = (words[word] - before[word]) >> 8 * byte;
        }
        before = words;
    }
    archive(planes);
    if (!archive.reading()) return;

    archive.require(planes.size() % sizeof(Record) == 0, "a mesh ends in the middle of a record");
    // Must precede the loop, because `byteOf` finds its planes by `records.size()`.
    records.resize(planes.size() / sizeof(Record));
    for (std::size_t record = 0; record < records.size(); ++record) {
        for (std::size_t word = 0; word < kWords; ++word) {
            // `before` is still all zero here, as the writing loop was skipped, and it gathers the
            // running sum of each word.
            for (std::size_t byte = 0; byte < 4; ++byte)
                before[word] += std::uint32_t{byteOf(record, word, byte)} << 8 * byte;
        }
        std::memcpy(static_cast<void*>(&records[record]), before.data(), sizeof before);
    }
}

bool isFinite(const Vertex& vertex) {
    // One infinity or NaN makes the whole sum non-finite, so a single test covers all five
    // numbers.
    return std::isfinite(vertex.position.x + vertex.position.y + vertex.position.z + vertex.uv.x +
                         vertex.uv.y);
}

}  // namespace

Vertex::Vertex(Vec3 at, Vec3 normal, Vec2 textureAt, Color tint, float glow)
    : position(at),
      normalAndGlow(glm::round(Vec4(directionOr(normal, kUp), glm::clamp(glow, 0.0f, 1.0f)) * 127.0f)),
      uv(textureAt),
      color(toPixel(tint)) {}

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
    checkAndMeasure();
}

void Mesh::describe(Archive& archive) {
    packed(archive, vertices_);
    packed(archive, indices_);
    archive(coarser_);
    if (!archive.reading()) return;
    // Tested before measuring, so that the bounds come from finite positions.
    archive.require(std::ranges::all_of(vertices_, isFinite), "a vertex is not finite");
    checkAndMeasure();
}

void Mesh::Level::describe(Archive& archive) {
    archive(error);
    packed(archive, indices);
}

void Mesh::addCoarserLevels() {
    // Old levels go first, since each new one is compared with the last in this list.
    coarser_.clear();
    Simplifier simplifier(vertices_, indices_);
    for (float share = kFinestError; share < kCoarsestError; share *= kErrorGrowth) {
        // `extent` is half the box's size, so its length is the distance from the centre to a
        // corner.
        Level level{share * glm::length(bounds_.extent)};
        level.indices = simplifier.simplify(level.error);
        if (level.indices.empty()) break;
        // The comparison is with the last level kept, not the last one tried: after 1000
        // triangles, 800 is dropped, and a later 650 is kept.
        if (level.indices.size() <= kWorthwhileShare * indicesAt(coarser_.size()).size())
            coarser_.push_back(std::move(level));
    }
}

std::size_t Mesh::levelWithin(float error) const {
    // Errors rise from level to level, so the count is itself the level: errors 1, 2 and 5 with a
    // limit of 3 give level 2, and 0 means the full mesh.
    return std::ranges::count_if(coarser_, [&](const Level& level) { return level.error <= error; });
}

void Mesh::checkAndMeasure() {
    for (std::size_t level = 0; level <= coarser_.size(); ++level) {
        const std::vector<std::uint32_t>& corners = indicesAt(level);
        if (corners.size() % 3 != 0) fail("a mesh ends in the middle of a triangle");
        // The emptiness test comes first because the maximum of an empty range is undefined.
        if (!corners.empty() && std::ranges::max(corners) >= vertices_.size()) {
            fail("a triangle names a vertex that its mesh lacks");
        }
    }
    // Without vertices there is no front to start from, and `bounds_` stays as it was.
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
