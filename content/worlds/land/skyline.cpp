/*
 * Draws what stands on the horizon as backdrop meshes 10000 units out: glowing veils in the sky,
 * then layers of silhouettes. Each veil is a curved sheet of its own. The silhouettes of a layer
 * are gathered into a ring of sectors that share one material. Colours fade into the horizon's
 * haze towards the foot. The random sequence is fixed and used in order, so adding or moving a
 * veil or layer changes the shapes of those after it.
 */
#include "content/kit/noise.h"
#include "content/worlds/land/land.h"

namespace content::worlds {
namespace {

using Outline = SkylineLayer::Outline;

constexpr float kDistance = 10000;
constexpr float kFoot = -0.012f;  ///< Just under the horizon, as a share of the distance.
constexpr float kWaist = 0.4f;    ///< The share of its height below which a silhouette melts into the haze.
constexpr float kCrest = 0.9f;
constexpr int kSectors = 12;

/// The top of one silhouette from left to right: x from -1 to 1, y from 0 to 1.
std::vector<Vec2> outlineOf(Outline outline, Random& random) {
    // The shift is small enough that points never pass one another in x, which the strips between
    // them rely on: about -0.5 and -0.3 give at most -0.41 and at least -0.39.
    const auto about = [&](float value) { return value + random.range(-0.09f, 0.09f); };
    switch (outline) {
        case Outline::Peaks:
            return {{-1, 0}, {about(-0.5f), about(0.45f)}, {about(-0.3f), about(0.55f)},
                    {0, 1},  {about(0.25f), about(0.6f)},  {about(0.45f), about(0.5f)},
                    {1, 0}};
        case Outline::Cones:
            return {{-1, 0},        {-0.45f, 0.36f}, {-0.2f, 0.72f}, {-0.08f, 1},
                    {0.08f, 0.97f}, {0.21f, 0.7f},   {0.5f, 0.33f},  {1, 0}};
        case Outline::Mesas:
            return {{-1, 0},        {about(-0.62f), 0.45f}, {-0.5f, 0.96f}, {about(0.1f), 1},
                    {0.45f, 0.97f}, {about(0.58f), 0.42f},  {1, 0}};
        case Outline::Towers: {
            // Drawn once, so that both shoulders are level. Pairs of points with the same x make
            // the upright walls.
            const float shoulder = about(0.82f);
            return {{-1, shoulder}, {-0.5f, shoulder}, {-0.5f, 1},   {0.3f, 1},
                    {0.5f, 1},      {0.5f, shoulder},  {1, shoulder}};
        }
        case Outline::Billows:
            break;
    }
    std::vector<Vec2> arc;
    // Half a turn, counted down so that the arc runs from left to right like the other outlines.
    for (float step = 10; step >= 0; --step) arc.emplace_back(aroundY(step / 20).x, aroundY(step / 20).z);
    return arc;
}

void addSilhouette(MeshBuilder& mesh, const SkylineLayer& layer, Color haze, Random& random) {
    const float height = kDistance * std::tan(glm::radians(layer.height.draw(random)));
    // From 35% to 65% to each side, so the full width is 0.7 to 1.3 times the height times
    // `width`.
    const float halfWidth = height * layer.width * random.range(0.35f, 0.65f);
    const std::vector<Vec2> top = outlineOf(layer.outline, random);
    for (std::size_t i = 1; i < top.size(); ++i) {
        const auto corner = [&](Vec2 at) -> SurfacePoint {
            // Billows shade gradually from left to right. The others switch from lit to shaded at
            // the middle of their list, so a point's place in `outlineOf` matters: the one at 0.3
            // in `Towers` is there only to put that edge on the flat top.
            const float side =
                layer.outline == Outline::Billows ? at.x / 2 + 0.5f : float(i > top.size() / 2);
            // The root leaves the haze quickly: a quarter of the way up, the colour is already
            // half the layer's own.
            const Color flank = glm::mix(haze, glm::mix(layer.lit, layer.shade, side), std::sqrt(at.y));
            const Color color = glm::mix(flank, layer.crest, at.y > kCrest ? layer.crest.a : 0);
            return {{at.x * halfWidth, std::lerp(kFoot * kDistance, height, at.y), 0},
                    faded(color, std::min(at.y / kWaist, 1.0f))};
        };
        const Vec2 left = top[i - 1], right = top[i];
        const auto waist = [](Vec2 at) { return Vec2(at.x, std::min(at.y, kWaist)); };
        // Each strip is cut at the waist, since the fade ends there and a single face would blend
        // its colours straight across the bend. Where the outline itself is below the waist, the
        // upper face has no area.
        mesh.addFace(std::array{corner(waist(left)), corner(left), corner(right), corner(waist(right))});
        mesh.addFace(
            std::array{corner({left.x, 0}), corner(waist(left)), corner(waist(right)), corner({right.x, 0})});
    }
}

Ref<engine::Mesh> veilMesh(const Veil& veil, int index, Random& random) {
    constexpr float kGoldenShare = 0.618f;  ///< Spreads any number of them evenly over the sky.
    constexpr int kSteps = 16;
    constexpr std::array kAcross{-0.18f, 0.0f, 0.35f, 1.0f};
    const float bearing = float(index) * 360 / float(veil.count);
    // Successive veils fall at 0, 0.618, 0.236 and 0.854 of the range, so neighbours differ in
    // height however many there are.
    const float elevation =
        std::lerp(veil.elevation.low, veil.elevation.high, glm::fract(float(index) * kGoldenShare));
    const float tilt = veil.tilt.draw(random);
    const float phase = random.range(0.0f, 1.0f);
    MeshBuilder mesh;
    mesh.pose.rotation = engine::euler({-elevation, bearing, tilt});
    mesh.addSheet(kAcross.size(), kSteps + 1, [&](int row, int column) -> SurfacePoint {
        const float along = float(column) / kSteps;
        // Depends on the column alone, so all rows of a column agree and form one ray, which
        // varies in both length and brightness. A veil without waves is even.
        const float ray = veil.wave > 0 ? 0.6f + 0.4f * hashNoise(column, index, 1) : 1;
        const float rise = veil.wave * aroundY(phase + 1.3f * along).z + kAcross[row] * veil.width * ray;
        const Color color = row < 2 ? veil.edge : veil.fringe;
        // Nothing at the outer rows and at both ends, and strongest halfway along, so the sheet
        // shows no hard border.
        const float strength = row % 3 == 0 ? 0 : ray * aroundY(along / 2).z;
        return {engine::euler({-rise, (along - 0.5f) * veil.length, 0}) * kForward * kDistance,
                faded(color, color.a * strength)};
    });
    return mesh.build();
}

}  // namespace

Template skyline(const Site& site) {
    engine::Material material;
    material.shading = engine::Shading::Unlit;
    material.blend = engine::Blend::Alpha;

    // The theme's maps share one skyline, and each sees it from another side.
    Template root("skyline");
    root.pose.rotation = yaw(float(site.variant) * 67);
    Random random(1);
    for (const Veil& veil : site.theme.veils) {
        const Ref<engine::Material> shared = engine::share(material);
        for (int i = 0; i < veil.count; ++i) {
            addDrawn(root, veilMesh(veil, i, random), shared).backdrop = true;
        }
    }
    for (const SkylineLayer& layer : site.theme.skyline) {
        std::array<MeshBuilder, kSectors> sectors;
        for (int i = 0; i < layer.count; ++i) {
            // Neighbours go into the same sector: of 30 silhouettes, 0 to 2 go into the first and
            // 3 starts the second.
            MeshBuilder& mesh = sectors[i * kSectors / layer.count];
            // Each one shifts only within its own slot, so the ring looks irregular without large
            // gaps.
            const engine::Quat bearing =
                yaw((float(i) + random.range(0.0f, 1.0f)) * 360 / float(layer.count));
            // Set anew for each silhouette, as several share a builder.
            mesh.pose = {bearing * kForward * kDistance, bearing};
            addSilhouette(mesh, layer, site.theme.air.horizon, random);
        }
        // The layers all lie at the same distance, so depth cannot sort them and the order must.
        // It is raised before the material is shared, which puts each layer after the veils and
        // the layers listed before it.
        ++material.order;
        const Ref<engine::Material> shared = engine::share(material);
        for (const MeshBuilder& mesh : sectors) addDrawn(root, mesh.build(), shared).backdrop = true;
    }
    return root;
}

}  // namespace content::worlds
