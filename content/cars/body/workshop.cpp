/*
 * Turns the parts of a car into triangles, sorted into one mesh for each kind of coat, and mirrors
 * the result at the end. A shell takes the longest path: its hull is lofted, its decals are cast
 * onto it as layers, and the layers are stacked by depth and written out as skins. The other parts
 * write straight to the mesh of their coat. The meshes are shared state that grows with each call,
 * so parts have to be added before `finish` is called.
 */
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

/// The box that a skin takes up.
struct Extent {
    // The bounds start inside out, so the first point sets both. An empty skin keeps them so and
    // touches nothing.
    Vec3 low{INFINITY};
    Vec3 high{-INFINITY};

    explicit Extent(const Skin& skin) {
        for (const auto& polygon : skin) {
            for (const SkinPoint& point : polygon) {
                low = glm::min(low, point.position);
                high = glm::max(high, point.position);
            }
        }
    }

    bool touches(const Extent& other) const {
        return glm::all(glm::lessThanEqual(glm::max(low, other.low), glm::min(high, other.high)));
    }
};

/// A hull, or a decal on it.
struct Layer {
    Skin skin;
    Coat coat;
    int depth = 0;  ///< One more than that of any layer below it.
    // Must stay below `skin`, which it reads as the members are initialised in order. It is not
    // measured again when `dropCovered` thins the skin.
    Extent extent{skin};
};

/// One by one, with their copies and their seals, and without those that are too fine to be seen.
std::vector<Decal> singleDecals(const std::vector<Decal>& decals, Detail detail) {
    constexpr float kSeal = 0.022f;
    std::vector<Decal> singles;
    for (Decal decal : decals) {
        // A stripe 0.04 wide passes the 0.025 of the middle level but not the 0.058 of the distant
        // one.
        if (breadth(decal.outline) < byDetail(detail, 0.0f, 0.025f, 0.058f)) continue;
        if (decal.coat.sealed && detail == Detail::Showroom) {
            // The seal goes in ahead of its decal, so that `add` meets it first and lays the decal
            // over it.
            singles.push_back({decal.view, coat::kBlack, widened(decal.outline, kSeal)});
        }
        for (int copy = 0; copy < decal.copies; ++copy) {
            singles.push_back(decal);
            for (Vec2& corner : decal.outline.corners) corner += decal.pitch;
        }
    }
    return singles;
}

/// Less light reaches whatever is near the road. What faces the sky is held back too, or sun and sky together
/// would burn its shape out.
Color shaded(Color color, const engine::Vertex& vertex) {
    // Halfway up the ramp, at a height of 0.425, the first factor is 0.81. A roof above 0.75 that
    // faces straight up gets 0.86.
    const float light = glm::mix(0.62f, 1.0f, glm::smoothstep(0.1f, 0.75f, vertex.position.y)) *
                        glm::mix(1.0f, 0.86f, glm::smoothstep(0.3f, 1.0f, vertex.normal().y));
    return vertex.normalAndGlow.w > 0 ? color : color * Color(light, light, light, 1);
}

}  // namespace

// Parts share these meshes, so a turn or a mirroring left over from the last part would move the
// next one if the pose were not reset. Callers set their own pose after this call.
MeshBuilder& Workshop::meshFor(const Coat& coat) {
    MeshBuilder& mesh = meshes_[coat.kind];
    mesh.pose = {};
    mesh.glow = coat.glow;
    return mesh;
}

void Workshop::addSkin(const Skin& skin, const Coat& coat, float lift, float x) {
    MeshBuilder& mesh = meshFor(coat);
    mesh.pose.position.x = x;
    const Extent extent(skin);
    // The blend runs over the height of this skin alone. The lower limit on the divisor keeps a
    // flat skin from dividing by zero; it takes the foot colour.
    const auto colorAt = [&](float y) {
        return glm::mix(coat.foot, coat.color,
                        (y - extent.low.y) / std::max(extent.high.y - extent.low.y, 0.01f));
    };
    for (const Vec3& scale : {Vec3(1), kMirrored}) {
        mesh.pose.scale = scale;
        // Corners that round to the same 1/2048 of a unit share one vertex, with the normal of
        // whichever came first. The map starts afresh for the mirrored side, whose vertices are
        // added under another pose.
        std::map<std::array<long, 3>, std::uint32_t> shared;
        const auto index = [&](const SkinPoint& point) {
            constexpr float kStepsPerUnit = 2048;
            const Vec3 key = point.position * kStepsPerUnit;
            const auto [entry, isNew] =
                shared.try_emplace({std::lround(key.x), std::lround(key.y), std::lround(key.z)});
            if (isNew)
                entry->second = mesh.addVertex(
                    {point.position + point.normal * lift, colorAt(point.position.y)}, point.normal);
            return entry->second;
        };
        for (const auto& polygon : skin) {
            for (std::size_t i = 2; i < polygon.size(); ++i) {
                const std::uint32_t a = index(polygon[0]), b = index(polygon[i - 1]), c = index(polygon[i]);
                // Corners that were merged can leave a sliver without area, which is dropped.
                if (a != b && b != c && c != a) mesh.addTriangle(a, b, c);
            }
        }
        // A skin on the centre line gets its other side from `finish`. One set off to the side is
        // closed here by its own mirror image, and `finish` then doubles the pair.
        if (x == 0) break;
    }
}

void Workshop::add(const Shell& shell, const std::vector<Arch>& arches) {
    const Skin skin = loft(shell.hull, detail_, arches);
    std::vector<Layer> layers{{skin, shell.coat}};
    for (const Decal& decal : singleDecals(shell.decals, detail_)) {
        // Cast from the untouched `skin` rather than from the hull's layer, which may already have
        // lost the faces under earlier decals.
        Layer top{cast(decal.outline, decal.view, skin, detail_), decal.coat};
        for (Layer& below : layers) {
            if (!top.extent.touches(below.extent)) continue;
            // A lamp over a seal over the hull gets depth 2, and so a lift of 0.004 in the
            // showroom. A decal whose box meets only the hull's stays at depth 1.
            top.depth = std::max(top.depth, below.depth + 1);
            if (detail_ != Detail::Showroom) dropCovered(decal.outline, decal.view, below.skin, detail_);
        }
        layers.push_back(std::move(top));
    }
    const float gap = byDetail(detail_, 0.002f, 0.003f, 0.008f);
    for (const Layer& layer : layers) addSkin(layer.skin, layer.coat, gap * float(layer.depth), shell.x);
}

void Workshop::add(const Wing& wing) {
    // Shares of the chord, backwards and up: over the top from the trailing edge, and back underneath.
    static constexpr std::array<Vec2, 7> kProfile{
        {{1, 0.02f}, {0.55f, 0.03f}, {0.12f, 0.07f}, {0, 0}, {0.35f, -0.1f}, {1, -0.05f}, {1, 0.019f}}};
    // Without a bow the wing is straight from the centre to the tip, so one span is exact.
    const int spans = wing.bow == Vec2(0) ? 1 : byDetail(detail_, 8, 2, 1);
    // The bow is full at the centre and gone at the tip; halfway out, three quarters of it are
    // left. The rise grows with the square of the way back along the chord, so it lifts the
    // trailing edge most and leaves the nose alone.
    const auto point = [&](int span, int step) -> SurfacePoint {
        const float out = float(span) / float(spans);
        const Vec2 bow = wing.bow * (1 - out * out), at = kProfile[step];
        return {{wing.tip.x * out, wing.tip.y + bow.y + at.y * wing.chord + at.x * at.x * wing.rise,
                 wing.tip.z + bow.x - at.x * wing.chord},
                wing.coat.color};
    };
    MeshBuilder& mesh = meshFor(wing.coat);
    mesh.addSheet(6, spans + 1, [&](int row, int column) { return point(column, row); });
    // Steps 5 and 6 form the blunt trailing edge, as a sheet apart from the top and the underside.
    mesh.addSheet(2, spans + 1, [&](int row, int column) { return point(column, row + 5); });
    std::vector<SurfacePoint> end;
    // Only the tip is capped, since the mirrored half carries on from the centre.
    for (int step = 0; step < 6; ++step) end.push_back(point(spans, step));
    mesh.addFace(end);
}

void Workshop::add(const Plate& plate) {
    std::vector<Vec2> border = trace(plate.outline, detail_);
    const auto point = [&](float side, std::size_t corner) -> SurfacePoint {
        const Vec2 at = border[corner % border.size()];
        const float middle = plate.x + plate.lean * (at.y - plate.outline.corners.front().y);
        // The outline gives z and y, and the lean counts from the height of its first corner.
        // Nothing may cross the centre line, where the other half begins: at x = 0 a plate 0.04
        // thick without lean runs from 0 to 0.02.
        return {{std::max(middle + side * plate.thickness / 2, 0.0f), at.y, at.x}, plate.coat.color};
    };
    MeshBuilder& mesh = meshFor(plate.coat);
    std::vector<SurfacePoint> inner, outer;
    for (std::size_t i = 0; i < border.size(); ++i) {
        inner.push_back(point(-1, i));
        // Runs round the border backwards, so that this face looks the opposite way to the inner
        // one.
        outer.push_back(point(1, border.size() - i));
        mesh.addFace(std::array{point(-1, i), point(1, i), point(1, i + 1), point(-1, i + 1)});
    }
    mesh.addFace(outer);
    if (plate.x > 0) mesh.addFace(inner);
}

void Workshop::add(const Bar& bar) {
    if (detail_ == Detail::Distant) return;
    // A joint of no radius, half a radius beyond the end, closes the tube. The path needs at least
    // two points, and the two at either end must differ, or there is no direction to normalise.
    const auto end = [&](Vec3 last, Vec3 before) {
        return Joint{last + glm::normalize(last - before) * (bar.radius / 2), 0, bar.coat.color};
    };
    std::vector<Joint> joints{end(bar.path[0], bar.path[1])};
    for (const Vec3& at : bar.path) joints.push_back({at, bar.radius, bar.coat.color});
    joints.push_back(end(bar.path.back(), bar.path.end()[-2]));
    addTube(meshFor(bar.coat), joints, byDetail(detail_, 8, 4, 3));
}

void Workshop::add(const Ball& ball) {
    addBall(meshFor(ball.coat), ball.middle, ball.radii, ball.coat.color,
            byDetail(detail_, 14, ball.radii.y > 0.15f ? 8 : 5, 4));
}

void Workshop::add(const Barrel& barrel) {
    if (detail_ == Detail::Distant) return;
    const float radius = barrel.radius, bore = radius * 0.78f;
    const auto turn = [&](const Coat& coat, const std::vector<Ring>& rings) {
        MeshBuilder& mesh = meshFor(coat);
        // Lays the axis of the lathe along z, so that the mouth looks backwards at the rear and
        // forwards at the front. Negative heights then lead into the car.
        mesh.pose = {barrel.mouth, engine::euler({barrel.mouth.z < 0 ? -90 : 90, 0, 0})};
        addLathe(mesh, rings, byDetail(detail_, 18, radius > 0.2f ? 12 : 7, 0));
    };
    const Color outside = barrel.outside.color, inside = barrel.inside.color;
    std::vector<Ring> housing{{radius, -0.3f, outside}, {radius, -0.02f, outside}, {bore, 0, outside}};
    if (barrel.standsFree) {
        // The back of a free-standing housing is closed to a point. With a radius of 0.2 its wall
        // ends 0.14 behind the mouth and the point lies at 0.26. The old first ring has to be
        // moved before the new one takes its place.
        housing.front().height = -radius * 0.7f;
        housing.insert(housing.begin(), {0, -radius * 1.3f, outside});
    }
    turn(barrel.outside, housing);

    // A glowing pipe is dark at its wall and hottest in the middle.
    const bool hot = barrel.inside.glow > 0 && !barrel.standsFree;
    turn(barrel.inside, {{bore, 0, hot ? coat::kBlack.color : inside}, {0, -0.01f, inside}});
}

Coachwork Workshop::finish() const {
    Coachwork coachwork;
    for (int kind = 0; kind < Coat::kKindCount; ++kind) {
        const auto half = meshes_[kind].build();
        MeshBuilder whole;
        whole.addMesh(*half);
        whole.pose.scale = kMirrored;
        whole.addMesh(*half);
        // Shading comes last because it needs the final heights and normals. Mirroring changes
        // neither the height nor the upward part of a normal, so both halves match.
        whole.repaint(
            [](const engine::Vertex& vertex) { return shaded(engine::toColor(vertex.color), vertex); });
        coachwork[kind] = whole.build();
    }
    return coachwork;
}

}  // namespace content
