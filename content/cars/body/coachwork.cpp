/*
 * Assembles a car's meshes in one Workshop. buildCoachwork adds the body along with its two wheel
 * arches, gives each arch a lip and a dark well, closes the underside, and then adds the mirror
 * and the design's lists of parts. Lips, wells and wheels take their place from flankAt, so they
 * follow the hull when its stations or section change.
 */
#include "content/cars/body/coachwork.h"

#include "content/cars/body/workshop.h"
#include "content/kit/shapes.h"

namespace content {
namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kArchRadius = kTyreRadius + 0.055f;
constexpr float kLipReach = 0.035f;  ///< How far an arch's lip stands out from the flank.
constexpr float kWellDepth = kTyreWidth + 0.06f;

/// The lip around a wheel arch, and the dark well behind it.
void addArch(Workshop& shop, const CarDesign& design, const Arch& arch) {
    const Hull& hull = design.body.hull;
    const int steps = byDetail(shop.detail(), 18, 6, 3);

    // The first and the last column drop straight to the sill.
    const auto edge = [&](int column, float widening, float out) {
        // Columns 1 to steps + 1 walk half a turn, and the outer two repeat the z of its ends.
        // With 6 steps there are 9 columns, of which 1 to 7 lie on the arc.
        const Vec3 way = aroundY(float(glm::clamp(column - 1, 0, steps)) / float(2 * steps));
        const float z = arch.z - way.x * (arch.radius + widening);
        const float y = column == 0 || column == steps + 2 ? stationAt(hull, z).floor
                                                           : arch.height + way.z * (arch.radius + widening);
        return Vec3(flankAt(hull, z, y) + out, y, z);
    };
    if (shop.detail() != Detail::Distant) {
        // The lip starts a little inside the opening, stands out, and ends 0.006 beneath the
        // flank, so that no gap shows along its outer edge.
        const std::array<Vec2, 3> lip{
            {{-0.012f, kLipReach}, {0.025f, kLipReach}, {design.archLipWidth + 0.02f, -0.006f}}};
        shop.meshFor(design.archLips).addSheet(3, steps + 3, [&](int row, int column) -> SurfacePoint {
            return {edge(column, lip[row].x, lip[row].y), design.archLips.color};
        });
    }
    if (shop.detail() == Detail::Showroom) {
        shop.meshFor(coat::kBlack).addSheet(2, steps + 3, [&](int row, int column) -> SurfacePoint {
            return {edge(column, -0.012f, row == 0 ? -kWellDepth : kLipReach), coat::kBlack.color};
        });
    }
    std::vector<SurfacePoint> wall;
    for (int column = 0; column < steps + 3; ++column) {
        Vec3 at = edge(column, 0, 0);
        // One x for all corners keeps the wall flat although the flank curves. It is built at
        // every detail, unlike the lip, because it closes the view through the opening.
        at.x = halfTrack(design) - kTyreWidth / 2;
        wall.push_back({at, coat::kBlack.color});
    }
    shop.meshFor(coat::kBlack).addFace(wall);
}

/// Seen when the car is overhead in a loop.
void addUnderside(Workshop& shop, const Hull& hull) {
    shop.meshFor(coat::kBlack)
        .addSheet(2, int(hull.stations.size()), [&](int row, int column) -> SurfacePoint {
            const Station& station = hull.stations[column];
            return {{float(row) * (station.halfWidth - kTyreWidth), station.floor, station.z},
                    coat::kBlack.color};
        });
}

void addMirror(Workshop& shop, Vec3 at) {
    if (shop.detail() == Detail::Distant) return;
    shop.add(Ball{at, {0.13f, 0.075f, 0.075f}, coat::kPaint});
    shop.add(Bar{0.025f, coat::kBlack, {at, at + Vec3(-0.2f, -0.14f, 0.05f)}});
    if (shop.detail() == Detail::Showroom) {
        // The glass reaches 0.045 + 0.036 = 0.081 behind the mirror's middle, just past the
        // housing's 0.075, and so shows from behind.
        shop.add(Ball{at - Vec3(0, 0, 0.045f), {0.105f, 0.058f, 0.036f}, coat::kChrome});
    }
}

}  // namespace

// Measured at the rear axle alone, though the front wells use it too. With the flank at 0.9 it
// gives 0.9 + 0.07 - 0.18 = 0.79, and a tyre centred there ends at 0.97.
float halfTrack(const CarDesign& design) {
    return flankAt(design.body.hull, design.rearAxle, kTyreRadius + kArchRadius * 0.7f) + 2 * kLipReach -
           kTyreWidth / 2;
}

Coachwork buildCoachwork(const CarDesign& design, Detail detail) {
    Workshop shop(detail);
    const std::vector<Arch> arches{{design.rearAxle, kTyreRadius, kArchRadius},
                                   {design.frontAxle, kTyreRadius, kArchRadius}};
    shop.add(design.body, arches);
    for (const Arch& arch : arches) addArch(shop, design, arch);
    addUnderside(shop, design.body.hull);
    addMirror(shop, design.mirror);

    const auto addEach = [&](const auto& parts) {
        for (const auto& part : parts) shop.add(part);
    };
    addEach(design.shells);
    addEach(design.wings);
    addEach(design.plates);
    addEach(design.bars);
    addEach(design.balls);
    addEach(design.barrels);
    return shop.finish();
}

}  // namespace content
