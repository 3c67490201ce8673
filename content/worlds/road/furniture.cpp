/*
 * Lines the course with hoops, bend signs, posts and pylons. Each pass works along the road by
 * distance, takes the section nearest to it and stands a model there if the site's corridor admits
 * it; one that is refused is left out. Models are built once and placed many times, and the passes
 * share just the site and the template they add to.
 */
#include <algorithm>
#include <map>

#include "content/worlds/road/road.h"

namespace content::worlds {
namespace {

constexpr float kClearOfEnds = 110;
constexpr Range kBetweenArches{150, 270};
constexpr float kPostSpacing = 28;
constexpr float kSignSpacing = 10.5f;
constexpr float kPylonSpacing = 105;
constexpr float kHoopCentre = 3.5f;  ///< Above the road.
constexpr int kStripes = 14;         ///< Round a striped hoop.
constexpr float kSmallDrawDistance = 240;
constexpr float kLargeDrawDistance = 600;

/// A corner of a hoop that has a level top: `place` is outwards from its centre, and back along the road.
Vec3 onHoop(int sides, int corner, Vec2 place) {
    // The half corner puts the first and last corners at one height, on either side of the top.
    const Vec3 way = aroundY((float(corner) + 0.5f) / float(sides) + 0.25f) * place.x;
    return {way.x, kHoopCentre + way.z, -place.y};
}

/// A ring in the x-y plane with the given outline: x outwards from `radius`, y along the road.
void addRing(MeshBuilder& mesh, int sides, float radius, const std::vector<Vec2>& outline,
             const Palette& stripes) {
    const auto point = [&](int row, int column) -> SurfacePoint {
        // One column more than there are sides brings the sheet back to its first corner. Integer
        // division spreads the stripes: with 28 sides, column 5 has stripe 5 * 14 / 28 = 2.
        return {onHoop(sides, column, outline[row] + Vec2(radius, 0)),
                cycle(stripes, column * kStripes / sides)};
    };
    mesh.addSheet(static_cast<int>(outline.size()), sides + 1, point, Finish::Banded);
}

/// The light that a glowing hoop sheds into the air round it.
Template aura(int sides, float radius, Color color) {
    constexpr float kSpread = 2;
    MeshBuilder mesh;
    // The rows lie 2 outside the radius, on it and 2 inside. The outer two are faded to nothing,
    // so the light dies away both ways.
    mesh.addSheet(3, sides + 1, [&](int row, int column) -> SurfacePoint {
        return {onHoop(sides, column, {radius + kSpread * float(1 - row), 0}),
                faded(color, row == 1 ? 0.6f : 0)};
    });
    Template glow("aura");
    addDrawn(glow, mesh.build(), glowMaterial()).drawDistance = kSmallDrawDistance;
    return glow;
}

Model hoop(const ArchStyle& style, const RoadStyle& road, float halfWidth, int index) {
    constexpr float kBand = 0.55f;
    // A polygon's sides pass nearer to the centre than its corners, so the corner radius is
    // enlarged until the sides clear the road. With a half width of 9 and six sides, 12 / cos 30°
    // gives about 13.86.
    const float inside = std::max(halfWidth + 3, 11.0f) / std::cos(glm::radians(180.0f) / float(style.sides));
    const float outside = inside + kBand * float(style.lining.size()), thick = style.thickness;
    MeshBuilder mesh;
    mesh.glow = 1;
    for (int band = 0; band < static_cast<int>(style.lining.size()); ++band) {
        const Color color = style.plain ? cycle(style.lining, index) : style.lining[band];
        addRing(mesh, style.sides, outside - kBand * float(band), {{0, 0.3f}, {-kBand, 0}, {0, -0.3f}},
                {color});
    }
    mesh.glow = 0.5f + 0.3f * road.glow;
    // The outline ends where it began, which makes the ring a closed tube. Its inner edge is sunk
    // 0.2 into the lining.
    addRing(mesh, style.sides, outside,
            {{-0.2f, 0}, {thick / 2, -thick * 0.6f}, {thick, 0}, {thick / 2, thick * 0.6f}, {-0.2f, 0}},
            style.plain ? Palette{cycle(style.stripes, index)} : style.stripes);
    mesh.glow = 0.2f;
    for (const float side : {-1.0f, 1.0f}) {
        // Struts meet the slab at its edges, as a trough hangs lower in between.
        const Vec3 foot = onHoop(style.sides, style.sides / 3, {outside, 0}) * Vec3(-side, 1, 1);
        // The corner a third of the way round lies low on the left, hence the factor -side, which
        // carries the foot to the same side as the slab edge.
        addTube(mesh,
                {{foot, 0.45f, road.steel}, {{side * (halfWidth - 0.7f), -kSlabDepth, 0}, 0.45f, road.steel}},
                4);
    }
    Model model{withLevels(mesh)};
    if (style.shines)
        model.fittings.push_back(
            aura(style.sides, outside, cycle(style.lining.empty() ? style.stripes : style.lining, index)));
    return model;
}

/// A board on the right edge with an arrow that points left.
Model bendSign(const RoadStyle& style) {
    MeshBuilder mesh;
    addBox(mesh, {kRailWidth + 0.15f, 0.3f, 0.2f}, {0.3f, 2.6f, 0.3f}, style.steel);
    mesh.pose = {{2.1f, 2.75f, 0}, yaw(18)};
    mesh.glow = 0.8f;
    addBox(mesh, Vec3(0), {3.3f, 2.9f, 0.2f}, style.sign);
    mesh.glow = 1;
    const auto at = [](float x, float y) { return Vec3(x, y, -0.2f); };
    mesh.addFace({at(-1.15f, 0), at(0.05f, 1.2f), at(1.1f, 1.2f), at(-0.1f, 0)}, kInk);
    mesh.addFace({at(-1.15f, 0), at(-0.1f, 0), at(1.1f, -1.2f), at(0.05f, -1.2f)}, kInk);
    return {mesh.build()};
}

// The model needs a mesh. Its fittings are not carried over.
Model mirrored(const Model& model) {
    MeshBuilder mesh;
    mesh.pose.scale.x = -1;
    mesh.addMesh(*model.mesh);
    return {mesh.build()};
}

/// A model for the right edge, and its mirror image for the left.
struct Pair {
    // Must stay ahead of `left`, whose initialiser reads it: members are initialised in the order
    // of declaration.
    Model right;
    Model left = mirrored(right);

    const Model& on(float side) const { return side < 0 ? left : right; }
};

// A row of three hoops 21 apart that starts at 110 stands at 110, 131 and 152. The distance is
// then 173, and the random gap of 150 to 270 is added to that. The theme needs at least one arch
// style.
void addArches(const Site& site, Template& root) {
    Random random = site.random(2);
    std::map<std::array<int, 3>, Model> built;
    const float end = site.course.finishLine() - kClearOfEnds;
    int kind = site.variant;
    for (float distance = kClearOfEnds; distance < end; distance += kBetweenArches.draw(random)) {
        kind = (kind + 1) % static_cast<int>(site.theme.arches.size());
        const ArchStyle& style = site.theme.arches[kind];
        for (int i = 0; i < style.row && distance < end; ++i, distance += style.spacing) {
            const RoadSection& section = site.course.sectionNear(distance);
            const int halfWidth = static_cast<int>(std::ceil(halfWidthOf(section)));
            // A new key yields a model without a mesh, which is the sign to build it. The place in
            // the row counts for plain hoops, whose colour changes with it.
            Model& model = built[{kind, halfWidth, style.plain ? i : 0}];
            if (!model.mesh) model = hoop(style, site.theme.road, float(halfWidth), i);
            site.place(root, model, middleOf(section), kLargeDrawDistance);
        }
    }
}

/// Signs stand on the outside of each bend, and posts wherever there are none.
void addVerges(const Site& site, Template& root) {
    constexpr float kWarning = 21;
    constexpr int kPostsInARow = 8;
    const Course& course = site.course;
    const Range racing{70, course.finishLine() - 50};
    const std::vector<Bend> bends = bendsOf(course);
    const Pair sign{bendSign(site.theme.road)};
    for (const Bend& bend : bends) {
        for (float distance = bend.from - kWarning; distance < bend.to; distance += kSignSpacing) {
            if (!racing.holds(distance)) continue;
            site.place(root, sign.on(-bend.side), edgeOf(course.sectionNear(distance), -bend.side),
                       kSmallDrawDistance);
        }
    }

    std::vector<Pair> posts;
    for (const Model& post : site.theme.posts) posts.push_back({post});
    int count = 0;
    // `count` rises even where no post is placed, so the kind of post changes by distance, after
    // eight steps or 224 units.
    for (float distance = racing.low; distance < racing.high; distance += kPostSpacing, ++count) {
        for (const float side : {-1.0f, 1.0f}) {
            // A bend clears posts from its outer edge from 42 ahead of it, twice the lead of the
            // signs, until its end.
            const auto signposted = [&](const Bend& bend) {
                return bend.side == -side && Range{bend.from - 2 * kWarning, bend.to}.holds(distance);
            };
            if (std::ranges::any_of(bends, signposted)) continue;
            site.place(root, cycle(posts, count / kPostsInARow).on(side),
                       edgeOf(course.sectionNear(distance), side), kSmallDrawDistance);
        }
    }
}

void addPylons(const Site& site, Template& root) {
    constexpr float kHead = 11;  ///< From the road down to the top of the column.
    const RoadStyle& style = site.theme.road;
    MeshBuilder fork, shaft;
    fork.glow = shaft.glow = 0.55f;
    for (const float side : {-1.0f, 1.0f}) {
        addTube(fork, {{{0, -kHead, 0}, 1.3f, style.steel}, {{side * 4, -kSlabDepth, 0}, 0.8f, style.steel}},
                5);
    }
    fork.glow = style.glow;
    addLathe(fork,
             {{1.4f, -kHead - 2, style.body},
              {2.3f, -kHead - 1, style.body},
              {2.3f, -kHead + 0.6f, style.body},
              {0, -kHead + 1.4f, style.body}},
             6);
    // The shaft is one unit long, from y = -1 to 0, so a scale in y stretches it downwards from
    // its top to the length needed.
    std::vector<Ring> bands;
    for (int i = 0; i <= 5; ++i)
        bands.push_back({2.6f - 0.22f * float(i), float(i) / 5 - 1, i % 2 == 0 ? style.steel : style.body});
    addLathe(shaft, bands, 5, Finish::Banded);
    const Model head{fork.build()}, column{shaft.build()};

    for (float distance = -20; distance < site.course.sections().back().distance; distance += kPylonSpacing) {
        const RoadSection& section = site.course.sectionNear(distance);
        const Pose road = site.course.surface(section.distance, (section.leftEdge + section.rightEdge) / 2);
        if ((road.rotation * kUp).y < 0.85f) continue;
        const Vec3 top = road.apply(-kUp * kHead);
        // With the top at 30 and the sea at -20 this gives 54. The extra 4 keeps the foot under
        // the sea even when rounding takes off half a unit.
        const float length = top.y - site.relief.at({top.x, top.z}).sea + 4;
        const Pose pose{top, kNoRotation, {1, std::round(length), 1}};
        // The column is tested before the head is placed and added after it, so neither stands
        // without the other.
        if (site.corridor.admits(*column.mesh, pose, 4) && site.place(root, head, road, kLargeDrawDistance)) {
            addModel(root, column, pose, kLargeDrawDistance);
        }
    }
}

}  // namespace

Template furniture(const Site& site) {
    Template root("furniture");
    addArches(site, root);
    addVerges(site, root);
    addPylons(site, root);
    return root;
}

}  // namespace content::worlds
