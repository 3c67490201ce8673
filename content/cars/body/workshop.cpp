#include "content/cars/body/workshop.h"

#include <algorithm>
#include <map>

#include "content/kit/shapes.h"

namespace content {
namespace {

using engine::Color;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kMirrored{-1, 1, 1};

/// The room that a decal takes up, and how many decals deep it lies.
struct Patch {
    Vec3 low{INFINITY};
    Vec3 high{-INFINITY};
    int layer = 1;

    Patch(const Skin& skin, const std::vector<Patch>& earlier) {
        for (const auto& polygon : skin) {
            for (const SkinPoint& point : polygon) {
                low = glm::min(low, point.position);
                high = glm::max(high, point.position);
            }
        }
        for (const Patch& other : earlier) {
            if (glm::all(glm::lessThanEqual(glm::max(low, other.low), glm::min(high, other.high)))) {
                layer = std::max(layer, other.layer + 1);
            }
        }
    }
};

/// Less light reaches whatever is near the road.
Color shaded(Color color, const engine::Vertex& vertex) {
    const float light = glm::mix(0.55f, 1.0f, glm::smoothstep(0.1f, 0.75f, vertex.position.y));
    return vertex.normalAndGlow.w > 0 ? color : color * Color(light, light, light, 1);
}

}  // namespace

MeshBuilder& Workshop::meshFor(const Coat& coat) {
    MeshBuilder& mesh = meshes_[coat.kind];
    mesh.pose = {};
    mesh.glow = coat.glow;
    return mesh;
}

void Workshop::addSkin(const Skin& skin, const Coat& coat, float lift, float x) {
    MeshBuilder& mesh = meshFor(coat);
    mesh.pose.position.x = x;
    for (const Vec3& scale : {Vec3(1), kMirrored}) {
        mesh.pose.scale = scale;
        std::map<std::array<long, 3>, std::uint32_t> shared;
        const auto index = [&](const SkinPoint& point) {
            constexpr float kStepsPerUnit = 2048;
            const Vec3 key = point.position * kStepsPerUnit;
            const auto [entry, isNew] =
                shared.try_emplace({std::lround(key.x), std::lround(key.y), std::lround(key.z)});
            if (isNew)
                entry->second =
                    mesh.addVertex({point.position + point.normal * lift, coat.color}, point.normal);
            return entry->second;
        };
        for (const auto& polygon : skin) {
            for (std::size_t i = 2; i < polygon.size(); ++i) {
                const std::uint32_t a = index(polygon[0]), b = index(polygon[i - 1]), c = index(polygon[i]);
                if (a != b && b != c && c != a) mesh.addTriangle(a, b, c);
            }
        }
        if (x == 0) break;
    }
}

void Workshop::add(const Shell& shell, const std::vector<Arch>& arches) {
    const Skin skin = loft(shell.hull, detail_, arches);
    addSkin(skin, shell.coat, 0, shell.x);

    const float layerGap = byDetail(detail_, 0.002f, 0.004f, 0.012f);
    const float finest = byDetail(detail_, 0.0f, 0.02f, 0.075f);
    std::vector<Patch> patches;
    for (const Decal& decal : shell.decals) {
        if (breadth(decal.outline) < finest) continue;
        Outline outline = decal.outline;
        for (int copy = 0; copy < decal.copies; ++copy) {
            const Skin covered = cast(outline, decal.view, skin, detail_);
            patches.push_back(Patch(covered, patches));
            addSkin(covered, decal.coat, layerGap * float(patches.back().layer), shell.x);
            for (Vec2& corner : outline.corners) corner += decal.pitch;
        }
    }
}

void Workshop::add(const Wing& wing) {
    // Shares of the chord, backwards and up: over the top from the trailing edge, and back underneath.
    static constexpr std::array<Vec2, 7> kProfile{
        {{1, 0.02f}, {0.55f, 0.03f}, {0.12f, 0.07f}, {0, 0}, {0.35f, -0.1f}, {1, -0.05f}, {1, 0.019f}}};
    const int spans = wing.bow == Vec2(0) ? 1 : byDetail(detail_, 8, 3, 1);
    const auto point = [&](int span, int step) -> SurfacePoint {
        const float out = float(span) / float(spans);
        const Vec2 bow = wing.bow * (1 - out * out), at = kProfile[step];
        return {{wing.tip.x * out, wing.tip.y + bow.y + at.y * wing.chord + at.x * at.x * wing.rise,
                 wing.tip.z + bow.x - at.x * wing.chord},
                wing.coat.color};
    };
    MeshBuilder& mesh = meshFor(wing.coat);
    mesh.addSheet(6, spans + 1, [&](int row, int column) { return point(column, row); });
    mesh.addSheet(2, spans + 1, [&](int row, int column) { return point(column, row + 5); });
    std::vector<SurfacePoint> end;
    for (int step = 0; step < 6; ++step) end.push_back(point(spans, step));
    mesh.addFace(end);
}

void Workshop::add(const Plate& plate) {
    std::vector<Vec2> border = trace(plate.outline, detail_);
    const auto point = [&](float side, std::size_t corner) -> SurfacePoint {
        const Vec2 at = border[corner % border.size()];
        const float middle = plate.x + plate.lean * (at.y - plate.outline.corners.front().y);
        return {{std::max(middle + side * plate.thickness / 2, 0.0f), at.y, at.x}, plate.coat.color};
    };
    MeshBuilder& mesh = meshFor(plate.coat);
    std::vector<SurfacePoint> inner, outer;
    for (std::size_t i = 0; i < border.size(); ++i) {
        inner.push_back(point(-1, i));
        outer.push_back(point(1, border.size() - i));
        mesh.addFace(std::array{point(-1, i), point(1, i), point(1, i + 1), point(-1, i + 1)});
    }
    mesh.addFace(outer);
    if (plate.x > 0) mesh.addFace(inner);
}

void Workshop::add(const Bar& bar) {
    if (detail_ == Detail::Distant) return;
    const auto end = [&](Vec3 last, Vec3 before) {
        return Joint{last + glm::normalize(last - before) * (bar.radius / 2), 0, bar.coat.color};
    };
    std::vector<Joint> joints{end(bar.path[0], bar.path[1])};
    for (const Vec3& at : bar.path) joints.push_back({at, bar.radius, bar.coat.color});
    joints.push_back(end(bar.path.back(), bar.path.end()[-2]));
    addTube(meshFor(bar.coat), joints, byDetail(detail_, 8, 4, 3));
}

void Workshop::add(const Ball& ball) {
    addBall(meshFor(ball.coat), ball.middle, ball.radii, ball.coat.color, byDetail(detail_, 14, 6, 4));
}

void Workshop::add(const Barrel& barrel) {
    if (detail_ == Detail::Distant) return;
    const float radius = barrel.radius, bore = radius * 0.76f;
    const auto turn = [&](const Coat& coat, std::vector<Ring> rings) {
        for (Ring& ring : rings) ring.color = coat.color;
        MeshBuilder& mesh = meshFor(coat);
        mesh.pose = {barrel.mouth, engine::euler({barrel.mouth.z < 0 ? -90 : 90, 0, 0})};
        addLathe(mesh, rings, byDetail(detail_, 16, 8, 4));
    };
    // A lamp has a closed back; a pipe runs on into the body.
    turn(barrel.outside,
         {{barrel.inside.glow > 0 ? 0 : radius, -radius * 2.2f}, {radius, -0.02f}, {bore, 0}});
    turn(barrel.inside, {{bore, 0}, {0, -0.01f}});
}

Coachwork Workshop::finish() const {
    Coachwork coachwork;
    for (int kind = 0; kind < Coat::kKindCount; ++kind) {
        const auto half = meshes_[kind].build();
        MeshBuilder whole;
        whole.addMesh(*half);
        whole.pose.scale = kMirrored;
        whole.addMesh(*half);
        whole.repaint(
            [](const engine::Vertex& vertex) { return shaded(engine::toColor(vertex.color), vertex); });
        coachwork[kind] = whole.build();
    }
    return coachwork;
}

}  // namespace content
