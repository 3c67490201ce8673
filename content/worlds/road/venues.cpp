/*
 * Builds the gantries, the stands and the trophy or podium, and places them near the start and the
 * finish. Parts are added in the mesh builder's current pose and glow, which last until they are
 * changed, so the order of settings and parts matters. A circuit gets the bare trophy on its start
 * gantry, while a road with an end gets a podium that carries the same trophy.
 */
#include "content/worlds/road/lettering.h"
#include "content/worlds/road/road.h"
#include "engine/render/ramp.h"

namespace content::worlds {
namespace {

constexpr float kDrawDistance = 600;
constexpr float kStandDrawDistance = 260;
constexpr float kBeamBottom = 9.4f;
constexpr float kBeamHeight = 3.4f;
constexpr float kStandLength = 18;
constexpr float kPodiumBeyondWinner = 25;
constexpr float kStartGantry = 3.5f;

void addChequers(MeshBuilder& mesh, Vec3 low, int columns, int rows, float side) {
    for (int i = 0; i < columns * rows; ++i) {
        const Vec3 at = low + Vec3(i % columns, i / columns, 0) * side;
        mesh.addFace({at, at + kUp * side, at + Vec3(side, side, 0), at + kRight * side},
                     (i % columns + i / columns) % 2 == 0 ? kWhite : kInk);
    }
}

/// A bunch of toy balloons on strings.
void addBunch(MeshBuilder& mesh, Vec3 knot, const Palette& colors) {
    // The first balloon rides high in the middle; the other four are 1.15 out from it, at heights
    // from 3.4 to 4. Strings run to the centres, so their ends are hidden in the balloons.
    for (int i = 0; i < 5; ++i) {
        const Vec3 centre = knot + aroundY(float(i) * 0.4f) * (i == 0 ? 0 : 1.15f) +
                            kUp * (i == 0 ? 5.2f : 3.2f + 0.2f * float(i));
        addBall(mesh, centre, {0.85f, 1.05f, 0.85f}, cycle(colors, i), 10);
        addTube(mesh, {{knot, 0.03f, kWhite}, {centre, 0.03f, kWhite}}, 3);
    }
}

void addStartLights(MeshBuilder& mesh, Vec3 middle) {
    const Palette lights{rgb(0xff3428), rgb(0xff3428), rgb(0xffc41f), rgb(0x3cf05a)};
    // A lathe turns about an upright axis, so the lamps are tipped over to face the cars. Their
    // centres are at -4.05, -1.35, 1.35 and 4.05.
    mesh.pose.rotation = engine::rotationAbout(kRight, -90);
    for (std::size_t i = 0; i < lights.size(); ++i) {
        mesh.pose.position = middle + kRight * (float(i) - 1.5f) * 2.7f;
        addLathe(mesh,
                 {{1.1f, 0, shaded(lights[i], 0.45f)},
                  {0.85f, 0.2f, lights[i]},
                  {0, 0.4f, glm::mix(lights[i], kWhite, 0.7f)}},
                 20);
    }
    // Leaves no pose behind, which also drops one that the caller had set.
    mesh.pose = {};
}

/// A spectator, about 1.7 high with its feet on the origin, who looks down the road at the cars that come
/// in the builder's pose. Round enough to read as a person close up, and from the steep race camera.
void addSpectator(MeshBuilder& mesh, Color shirt, Color skin, bool cheering) {
    const Color hem = shaded(shirt, 0.7f);
    addLathe(mesh,
             {{0.3f, 0, hem},
              {0.36f, 0.55f, shirt},
              {0.42f, 0.95f, shirt},
              {0.22f, 1.1f, shirt},
              {0, 1.12f, shirt}},
             5);
    addBall(mesh, {0, 1.38f, 0}, Vec3(0.27f, 0.3f, 0.27f), skin, 5);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 shoulder{side * 0.34f, 0.95f, 0};
        const Vec3 hand = cheering ? Vec3(side * 0.62f, 1.9f, -0.15f) : Vec3(side * 0.46f, 0.4f, -0.12f);
        // The last joint has radius 0 in the same place as the hand, which closes the end of the
        // arm.
        addTube(mesh, {{shoulder, 0.11f, shirt}, {hand, 0.09f, cheering ? skin : shirt}, {hand, 0, skin}}, 3);
    }
}

Model gantry(const Theme& theme, float halfWidth, bool finish) {
    const RoadStyle& style = theme.road;
    const float leg = halfWidth + kRailWidth + 1.1f, top = kBeamBottom + kBeamHeight;
    const Vec3 middle = kUp * (kBeamBottom + kBeamHeight / 2);
    MeshBuilder mesh;
    mesh.glow = 0.45f;
    addBox(mesh, -kUp * 3.0f, {2 * leg, 1.2f, 1.6f}, style.steel);
    addBox(mesh, middle, {2 * leg, kBeamHeight, 1.2f}, kInk);
    for (const float side : {-1.0f, 1.0f}) {
        // The leg begins under the road, below the cross beam at -3. Seven rings from 1 up to the
        // beam's top at 12.8 carry the kerb colours.
        std::vector<Ring> rings{{0, -4.4f, style.body}, {1.25f, -3.6f, style.body}};
        for (int i = 0; i <= 6; ++i)
            rings.push_back({1, std::lerp(1.0f, top, float(i) / 6), cycle(style.kerb, i)});
        rings.insert(rings.end(), {{1.35f, top + 0.3f, style.body}, {0, top + 1.2f, style.body}});
        mesh.pose.position.x = side * leg;
        addLathe(mesh, rings, 10, Finish::Banded);
        addBunch(mesh, {side * 1.8f, 1.5f, -1}, theme.festive);
    }
    mesh.pose = {};
    mesh.glow = 1;
    for (const float height : {kBeamBottom, top})
        addBox(mesh, kUp * height, {2 * leg, 0.3f, 1.5f}, style.railLights[0]);
    if (finish) {
        addLettering(mesh, "FINISH", middle - kForward * 0.7f, 2.2f, kWhite);
    } else {
        addStartLights(mesh, middle - kForward * 0.7f);
    }
    constexpr float kSquare = 0.7f, kTitleHalfWidth = 5.8f;
    // Chequers fill what the title leaves free. With a half width of 9, `leg` is 10.8 and (10.8 -
    // 1 - 5.8) / 0.7 gives 5 columns. On a road too narrow for one, the count is 0 or less and
    // none is drawn.
    const int columns = static_cast<int>((leg - 1 - kTitleHalfWidth) / kSquare);
    for (const float left : {kTitleHalfWidth, -kTitleHalfWidth - float(columns) * kSquare}) {
        addChequers(mesh, {left, middle.y - 2 * kSquare, -0.7f}, columns, 4, kSquare);
    }
    return {withLevels(mesh)};
}

/// Tiers of spectators under a striped awning, for the right edge.
Model stand(const Theme& theme, float side) {
    constexpr int kTiers = 4, kSeats = 8, kStripes = 8;
    constexpr float kFront = kRailWidth + 1.6f, kTread = 1.5f, kRiser = 1.05f,
                    kBack = kFront + kTiers * kTread;
    const Palette skins{rgb(0xffd2a8), rgb(0xe0a070), rgb(0x9a6240)};
    const RoadStyle& style = theme.road;
    // With a fixed seed the left and right stands draw the same crowd. Changing the order or
    // number of draws reseats it.
    Random random(7);
    MeshBuilder mesh;
    mesh.pose.scale.x = side;
    mesh.glow = 0.7f;
    addBox(mesh, {kBack / 2 + 0.3f, -1, 0}, {kBack, 0.9f, kStandLength}, style.body);
    for (int tier = 0; tier < kTiers; ++tier) {
        const float x = kFront + (float(tier) + 0.5f) * kTread, floor = float(tier) * kRiser + 0.5f;
        // The block reaches from -0.55 up to the tier's floor, so the higher tiers are solid
        // underneath.
        addBox(mesh, {x, (floor - 0.55f) / 2, 0}, {kTread, floor + 0.55f, kStandLength},
               shaded(style.body, tier % 2 == 0 ? 1 : 0.85f));
        for (int seat = 0; seat < kSeats; ++seat) {
            // Seats are 2.25 apart, and a shift of 0.3 to 0.7 of that keeps neighbours at least
            // 0.6 * 2.25 = 1.35 from each other.
            const Vec3 feet{x, floor,
                            (float(seat) + random.range(0.3f, 0.7f) - kSeats / 2.0f) * kStandLength / kSeats};
            const Pose whole = mesh.pose;
            const Color shirt = pick(theme.festive, random), skin = pick(skins, random);
            // The feet go through the stand's mirrored pose, but the spectator gets an unmirrored
            // pose of its own, which is why `side` enters the turn as well.
            mesh.pose = {whole.apply(feet), yaw(side * 30), Vec3(random.range(0.85f, 1.15f))};
            addSpectator(mesh, shirt, skin, random.range(0, 3) == 0);
            mesh.pose = whole;
        }
    }
    for (int stripe = 0; stripe < kStripes; ++stripe) {
        // A stripe is 2.25 long: a panel that falls from 8 at the front to 7 at the back, and a
        // pointed flap that hangs from its front edge.
        const float from = (float(stripe) / kStripes - 0.5f) * kStandLength,
                    to = from + kStandLength / kStripes;
        const Color color = cycle(style.kerb, stripe);
        addLeaf(mesh, {{{kFront + 1, 8, from}, color},
                       {{kFront + 1, 8, to}, color},
                       {{kBack, 7, to}, color},
                       {{kBack, 7, from}, color}});
        addLeaf(mesh, {{{kFront + 1, 8, from}, color},
                       {{kFront + 1, 8, to}, color},
                       {{kFront + 0.9f, 7, (from + to) / 2}, color}});
    }
    for (const float end : {-0.49f, 0.49f})
        addBox(mesh, {kBack, 3.3f, end * kStandLength}, {0.3f, 7.4f, 0.3f}, style.steel);
    return {withLevels(mesh)};
}

Model trophy() {
    MeshBuilder mesh;
    mesh.glow = 1;
    // After the rim at 7.8 the last two rings turn back inside and down to the axis, which makes
    // the cup hollow.
    addLathe(mesh,
             {{2, 0, kGold},
              {1.9f, 0.5f, kGold},
              {0.6f, 1, kGold},
              {0.4f, 2.2f, kGold},
              {0.8f, 2.6f, kGold},
              {0.5f, 3, kGold},
              {1.8f, 3.9f, kGold},
              {2.5f, 5.4f, kGold},
              {2.7f, 7.4f, kGold},
              {3, 7.8f, kGold},
              {2.5f, 7.7f, kGold},
              {0, 6, kGold}},
             16);
    for (const float side : {-1.0f, 1.0f}) {
        std::vector<Joint> handle;
        for (float step = -4; step <= 4; ++step) {
            // Nine joints sweep about 103 degrees to either side of straight out.
            const Vec3 way = aroundY(step / 14);
            handle.push_back(
                {{side * (2.4f + way.x * 1.8f + step * 0.07f), 5.7f + way.z * 1.4f, 0}, 0.28f, kGold});
        }
        addTube(mesh, handle, 6);
    }
    // The gleam is painted on, so that gold looks like gold under every sky.
    const Palette gleam{rgb(0xe88a10), rgb(0xffd230), rgb(0xfffad0), rgb(0xffc820),
                        rgb(0xe07c0c), rgb(0xffb418), rgb(0xffe060)};
    // Comes after the handles, as it recolours what is already in the mesh. The normal's x,
    // brought from -1..1 to 0..1, picks the place on the ramp, and its y makes the gold up to a
    // fifth lighter above and darker below.
    mesh.repaint([&](const engine::Vertex& vertex) {
        return shaded(engine::sampleRamp(gleam, vertex.normal().x / 2 + 0.5f), 1 + 0.2f * vertex.normal().y);
    });
    return {mesh.build()};
}

/// Three steps with the trophy, on a disc across the end of the road, dressed in the world's own finish.
Model podium(const Theme& theme) {
    constexpr float kStep = 4.6f, kDisc = 14;
    struct Step {
        std::string_view place;
        float x, height;
        Color color;
    };
    MeshBuilder mesh;
    mesh.glow = 0.8f;
    addLathe(mesh,
             {{0, -7, theme.road.steel},
              {kDisc, -2, theme.road.body},
              {kDisc + 1, -0.6f, theme.road.railLights[0]},
              {kDisc + 1, 0.3f, theme.road.body},
              {kDisc, 0.5f, theme.road.steel},
              {0, 0.5f}},
             24, Finish::Banded);
    for (const Step& step : {Step{"1", 0, 4.2f, kGold}, Step{"2", -kStep, 3.2f, rgb(0xcfdcf0)},
                             Step{"3", kStep, 2.6f, rgb(0xe8894a)}}) {
        // The steps are 4.6 deep about z = -7, which puts their fronts at -9.3. The numbers stand
        // at -9.4, just clear of them.
        addBox(mesh, {step.x, step.height / 2, -7}, {kStep, step.height, kStep}, step.color);
        addLettering(mesh, step.place, {step.x, step.height / 2 + 0.25f, -7.1f - kStep / 2}, 1.7f, kInk);
    }
    // The trophy stands on top of the winner's step. The pose is reset after it, as the theme's
    // finish is given in the podium's own frame.
    mesh.pose.position = {0, 4.2f, -7};
    mesh.addMesh(*trophy().mesh);
    mesh.pose = {};
    if (theme.finish.mesh) mesh.addMesh(*theme.finish.mesh);
    return {withLevels(mesh)};
}

}  // namespace

Template venues(const Site& site) {
    const Course& course = site.course;
    const float finish = course.finishLine();
    Template root("venues");
    // `finish` is copied into the list unchanged, so the exact comparison below picks out the
    // finish gantry.
    for (const float distance : {kStartGantry, finish}) {
        const RoadSection& section = course.sectionNear(distance);
        site.place(root, gantry(site.theme, std::ceil(halfWidthOf(section)), distance == finish),
                   middleOf(section), kDrawDistance);
    }
    for (const float side : {-1.0f, 1.0f}) {
        // Built once for a side and placed at up to four distances. A stand is 18 long, so those
        // at 21 and 42 past the finish are 3 apart.
        const Model seats = stand(site.theme, side);
        for (const float distance : {17.5f, finish - 17.5f, finish + 21, finish + 42}) {
            site.place(root, seats, edgeOf(course.sectionNear(distance), side), kStandDrawDistance);
        }
    }
    // A circuit has no end for a podium to stand on, so its trophy crowns the start gantry.
    if (course.isCircuit()) {
        site.place(root, trophy(),
                   middleOf(course.sectionNear(kStartGantry)) * Pose{kUp * (kBeamBottom + kBeamHeight)},
                   kDrawDistance);
    } else {
        const Pose winner = course.finishSlot(0);
        site.place(root, podium(site.theme), winner * Pose{kForward * kPodiumBeyondWinner}, kDrawDistance);
    }
    return root;
}

}  // namespace content::worlds
