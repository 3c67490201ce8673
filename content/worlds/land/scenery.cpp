/*
 * Strews a theme's models along the road, on land, in the sea, rooted in the ground or in the air.
 * For each kind, `strew` walks the course in steps and lets `plant` try a few random spots in
 * each. A spot must have ground under it, suit the model's anchor, be free of earlier plots and
 * keep out of the corridor before anything is added. All kinds share one list of plots and one
 * random sequence, so their order in the theme decides who gets the room and changes the whole
 * result.
 */
#include <algorithm>

#include "content/worlds/land/land.h"
#include "engine/render/decoration.h"

namespace content::worlds {
namespace {

using Anchor = Scatter::Anchor;

constexpr int kAttempts = 8;
constexpr float kMargin = 6;        ///< Between scenery and the corridor: room for rails, signs and posts.
constexpr float kVenueRadius = 42;  ///< Kept free round the start and the finish.
constexpr float kBeyondEnds = 250;  ///< Scenery goes on past both ends of the road.
constexpr float kRootDepth = 6;
constexpr Range kSparseness{0.8f, 1.4f};  ///< So that one map abounds in balloons, and another in rocks.

float radiusOf(const Model& model) {
    const Vec3 extent = model.mesh->bounds().extent;
    return std::max(extent.x, extent.z);
}

/// The radius of a model within `reach` of the height `level`.
float radiusAt(const Model& model, float level, float reach) {
    // In the model's own units and about its own axis, so callers must scale it. It is 0 if no
    // vertex lies at that height.
    float radius = 0;
    for (const engine::Vertex& vertex : model.mesh->vertices()) {
        const Vec3 at = vertex.position;
        if (std::abs(at.y - level) < reach) radius = std::max(radius, std::hypot(at.x, at.z));
    }
    return radius;
}

float depthOf(const Model& model) {
    // How far the mesh reaches below its origin: with a box centred at 5 and reaching 8 each way,
    // 3.
    return model.mesh->bounds().extent.y - model.mesh->bounds().center.y;
}

class Planter {
public:
    explicit Planter(const Site& site) : site_(site), random_(site.random(1)) {
        // Taken before any planting, so that no scenery crowds the start or the finish.
        for (const float distance : {10.0f, site.course.finishLine() + 20, site.course.finishLine() + 60}) {
            taken_.push_back({site.course.surface(distance, 0).position, kVenueRadius, kVenueRadius / 2});
        }
    }

    void strew(const Scatter& scatter, Template& parent) {
        const float end = site_.course.finishLine() + kBeyondEnds;
        // Drawn once for each kind and not for each step, so a kind is sparse or dense over the
        // whole map.
        const float every = scatter.every * kSparseness.draw(random_);
        for (float distance = -kBeyondEnds / 3; distance < end; distance += every) {
            for (int attempt = 0; attempt < kAttempts; ++attempt) {
                // Each try draws a new distance within the step. The first success ends it, and
                // after the last failure the step stays empty.
                if (plant(scatter, distance + random_.range(0.0f, every), parent)) break;
            }
        }
    }

private:
    /// An upright cylinder.
    struct Plot {
        Vec3 centre;
        float radius;
        float halfHeight;
    };

    /// A point `away` from one edge of the road, level with it.
    Vec3 beside(float distance, float away) {
        const RoadSection& section = site_.course.sectionNear(distance);
        // Laid flat so that the point stays level with the road; where the road runs straight up
        // nothing is left of it, and the fallback steps in.
        const Vec3 ahead = engine::directionOr(section.forward * Vec3(1, 0, 1), kForward);
        const float side = random_.range(0, 2) == 0 ? -1 : 1;
        const float reach = away + (section.rightEdge - section.leftEdge) / 2;
        // The part along `ahead` carries on in a straight line where no section is near, as before
        // the start and past the end.
        return section.centre + ahead * (distance - section.distance) + glm::cross(kUp, ahead) * side * reach;
    }

    /// Sets the height of `pose`; false if the model cannot stand there.
    bool settle(const Scatter& scatter, const Model& model, const Ground& ground, Pose& pose) {
        // Comes in at about the road's height. Air and rooted models shift it, while the other
        // anchors replace it.
        float& height = pose.position.y;
        const float depth = depthOf(model) * pose.scale.y;
        switch (scatter.anchor) {
            case Anchor::Air:
                height += scatter.rise.draw(random_);
                return height - depth > ground.top();
            case Anchor::Rooted: {
                height += scatter.rise.draw(random_);
                const float showing = height - ground.top();
                // Enough must show, and the foot must still be 18 below the ground. A model 80
                // deep may show between 20 and 62.
                return showing > std::max(kRootDepth, depth / 4) && showing + 3 * kRootDepth < depth;
            }
            case Anchor::Land: {
                const float radius = radiusAt(model, 0, 1) * pose.scale.x;
                height = ground.top();
                for (const float turns : {0.0f, 0.33f, 0.67f}) {
                    const Vec3 way = aroundY(turns) * radius;
                    const auto rim = site_.relief.drawnAt(ground.place + Vec2(way.x, way.z));
                    // The ground may not drop more at the rim than the model reaches down, or a
                    // gap would show under its foot.
                    if (!rim || ground.top() - rim->top() > depth) return false;
                }
                // For this anchor `rise` is no offset but the range of altitudes where the model
                // may stand.
                return scatter.rise.holds(ground.altitude);
            }
            case Anchor::Sea:
                height = ground.sea;
                return ground.altitude < -Ground::kDeep / 4;
        }
        return false;
    }

    bool isFree(const Plot& plot) const {
        constexpr float kOverlap = 0.75f;
        // Plots clash only if they meet both on the plan and in height, so a balloon may hang over
        // a rock. On the plan they may overlap by a quarter: radii of 10 and 20 need 22.5 between
        // centres.
        return std::ranges::none_of(taken_, [&](const Plot& other) {
            const Vec3 gap = other.centre - plot.centre;
            return std::hypot(gap.x, gap.z) < kOverlap * (plot.radius + other.radius) &&
                   std::abs(gap.y) < plot.halfHeight + other.halfHeight;
        });
    }

    bool plant(const Scatter& scatter, float distance, Template& parent) {
        const Model& model = pick(scatter.models, random_);
        const float size = std::round(scatter.size.draw(random_) * 32) / 32;
        // A rooted model counts by its girth near the road's height, not by a broad foot that lies
        // deep in the ground.
        const float radius =
            size * (scatter.anchor == Anchor::Rooted ? radiusAt(model, 0, 30) : radiusOf(model));
        const float nearness = random_.range(0.0f, 1.0f);
        // Squaring draws models towards the road: a draw of 0.5 lands a quarter of the way out.
        const float away = std::lerp(scatter.away.low, scatter.away.high, nearness * nearness);
        // Only things in the air follow the slope of the road ahead.
        const Vec3 sight =
            site_.course.sectionNear(distance).forward * Vec3(1, scatter.anchor == Anchor::Air, 1);
        const Vec3 abreast = beside(distance, away + radius);
        Pose pose{glm::round(abreast + sight * scatter.ahead.draw(random_)),
                  yaw(float(random_.range(0, 24)) * 15), Vec3(size)};
        const auto ground = site_.relief.drawnAt({pose.position.x, pose.position.z});
        // `fromRoad` is measured to the whole road, so this also refuses a spot beside one stretch
        // that lies too close to another. `settle` must come before the plot and the corridor
        // test, which both need the final height.
        if (!ground || ground->fromRoad < scatter.away.low || !settle(scatter, model, *ground, pose))
            return false;

        const engine::Bounds& bounds = model.mesh->bounds();
        const Plot plot{pose.apply(bounds.center), radius, bounds.extent.y * size};
        // The mesh is tested at rest, so the margin grows by its bobbing.
        if (!isFree(plot) || !site_.corridor.admits(*model.mesh, pose, kMargin + scatter.bob * size))
            return false;
        taken_.push_back(plot);

        const float drawDistance = scatter.drawDistance > 0 ? scatter.drawDistance : site_.theme.air.fogEnd;
        Template& object = addModel(parent, model, pose, drawDistance, pick(scatter.tints, random_));
        if (scatter.bob > 0 || scatter.spin > 0) {
            auto& motion = object.add<engine::Decoration>();
            motion.bob = kUp * scatter.bob;
            motion.spin = kUp * scatter.spin;
            // Drawn for each object, so that neighbours do not move in step.
            motion.period = random_.range(5.0f, 8.0f);
            motion.phase = random_.range(0.0f, motion.period);
        }
        if (scatter.footing && ground->altitude < 0) {
            // The model's girth at the waterline, which is first brought into model units. At size
            // 2 with the origin 30 above the sea, that is level -15. The footing is scaled by it,
            // so its own model should have a radius of 1.
            const float girth = size * radiusAt(model, (ground->sea - pose.position.y) / size, 20);
            addModel(parent, *scatter.footing, {ground->onSea(), pose.rotation, Vec3(girth)}, drawDistance);
        }
        return true;
    }

    const Site& site_;
    Random random_;
    std::vector<Plot> taken_;
};

}  // namespace

Template scenery(const Site& site) {
    Template root("scenery");
    Planter planter(site);
    for (const Scatter& scatter : site.theme.scenery) planter.strew(scatter, root);
    return root;
}

}  // namespace content::worlds
