/*
 * Shapes a balloon, an airship, a sailboat and arcs of light out of lathes, tubes, leaves and
 * sheets. Each function fills a local MeshBuilder and returns the result in a Model, so no state
 * passes from one call to the next. The builder's `pose` and `glow` hold for whatever is added
 * after they are set, so the order of the statements decides how each part is placed and lit.
 */
#include "content/worlds/props/craft.h"

namespace content::worlds {

Model hotAirBalloon(const Palette& gores) {
    constexpr float kRoundPixels = 3.2f;
    constexpr Color kWicker = rgb(0xb57a3c);
    const std::vector<Vec2> outline{{1.5f, 4.2f}, {4.6f, 8},     {7.3f, 12}, {8, 15.2f},
                                    {7, 18.6f},   {4.2f, 21.2f}, {0, 22.2f}};
    // Runs twice: 16 gores with ropes for close views, then 8 without ropes for the coarser mesh
    // used below `kRoundPixels`.
    const auto build = [&](int sides, bool ropes) {
        MeshBuilder mesh;
        mesh.glow = 0.65f;
        for (int gore = 0; gore < sides; ++gore) {
            // A gore is a sheet of its own, two columns wide. Neighbours meet at the same points
            // but each brings its own colour to them, so the stripes stay crisp.
            mesh.addSheet(static_cast<int>(outline.size()), 2, [&](int row, int column) -> SurfacePoint {
                const Vec2 at = outline[row];
                return {aroundY(float(gore + column) / float(sides)) * at.x + kUp * at.y,
                        shaded(cycle(gores, gore), 0.8f + at.y / 90)};
            });
        }
        addLathe(
            mesh,
            {{0, 0, kWicker}, {1.2f, 0, kWicker}, {1.45f, 1.7f, kWicker}, {0, 1.5f, shaded(kWicker, 0.5f)}},
            4, Finish::Faceted);
        for (int rope = 0; rope < 4 && ropes; ++rope) {
            const Vec3 out = aroundY(float(rope) / 4) * 1.4f;
            addTube(mesh, {{out + kUp * 1.6f, 0.09f, kWicker}, {out + kUp * 4.4f, 0.09f, kWicker}}, 3);
        }
        return mesh.build();
    };
    return {build(16, true), {{kRoundPixels, build(8, false)}}};
}

Model airship(Color hull, Color trim, float glow) {
    MeshBuilder mesh;
    mesh.pose.rotation = engine::rotationAbout(kRight, 90);
    mesh.glow = 0.55f;
    addLathe(mesh,
             {{0, -20, hull},
              {3.2f, -15, hull},
              {5.8f, -6, hull},
              {6.4f, 3, hull},
              {5.7f, 11, hull},
              {3.6f, 16.5f, hull}},
             10);
    // The trim is never dimmer than the hull: a `glow` of 0.2 still gives 0.55.
    mesh.glow = std::max(glow, mesh.glow);
    addLathe(mesh, {{3.6f, 16.5f, trim}, {1.9f, 18.4f, trim}, {0, 19, trim}}, 10);
    // At -1.5 the hull is about 6.1 in radius, so this belt stands 0.2 clear of it.
    addLathe(mesh, {{6.3f, -1.5f, trim}, {6.6f, 3, trim}}, 10);
    for (int fin = 0; fin < 4; ++fin) {
        const Vec3 out = aroundY(float(fin) / 4);
        addLeaf(mesh, {{out * 4.0f - kUp * 11.0f, trim},
                       {out * 7.5f - kUp * 16.0f, trim},
                       {out * 7.5f - kUp * 20.5f, trim},
                       {-kUp * 19.0f, trim}});
    }
    // The gondola is given in upright axes, so the turn that laid the hull on its side has to be
    // undone first.
    mesh.pose = {};
    addBox(mesh, {0, -7, 3}, {2.6f, 2, 8}, trim);
    return {mesh.build()};
}

Model sailboat(Color sail) {
    constexpr Color kDeck = rgb(0xe0a868);
    MeshBuilder mesh;
    mesh.glow = 0.45f;
    // Squeezes the round hull to about a third of its width. The pose is reset before the sails,
    // which would be squeezed too.
    mesh.pose.scale = {0.35f, 1, 1};
    addLathe(mesh, {{5, -0.5f, kWhite}, {7, 1.6f, kDeck}, {0, 1.6f, kDeck}}, 6, Finish::Banded);
    mesh.pose = {};
    addLeaf(mesh, {{{0, 2.4f, 0.6f}, kWhite}, {{0, 16, 0.6f}, kWhite}, {{2, 2.8f, -6}, kWhite}});
    addLeaf(mesh, {{{0, 2, 6.5f}, sail}, {{0, 14.5f, 1}, sail}, {{2.6f, 2.6f, 1.2f}, sail}});
    mesh.glow = 1;
    for (const float side : {-1.0f, 1.0f})
        addLeaf(mesh,
                {{{0, 0.4f, 7}, kWhite}, {{side * 2.6f, 0.4f, -2}, kWhite}, {{side * 6, 0.4f, -20}, kWhite}});
    return {mesh.build()};
}

Model lightArc(const Palette& bands, float turns, int segments) {
    constexpr float kRadius = 20;
    MeshBuilder mesh;
    mesh.glow = 1;
    for (std::size_t band = 0; band < bands.size(); ++band) {
        std::vector<Joint> joints;
        for (int i = 0; i <= segments; ++i) {
            // `way` lies flat, so its z becomes the height. With half a turn and 8 segments, joint
            // 4 is a quarter of the way round, at the top.
            const Vec3 way = aroundY(turns * float(i) / float(segments)) * (kRadius - float(band));
            joints.push_back({{way.x, way.z, 0}, 0.62f, bands[band]});
        }
        addTube(mesh, joints, 3);
    }
    return {mesh.build()};
}

}  // namespace content::worlds
