/*
 * Keeps a short history of an object's poses and draws it as a strip of triangles. advance drops
 * stale points and adds the current pose; addSprites measures ages against the time of the last
 * advance, so advance has to come first. An unjoined point leaves a gap.
 */
#include "engine/render/trail.h"

#include "engine/assets/archive.h"
#include "engine/render/ramp.h"

namespace engine {
namespace {

constexpr double kMinInterval = 1.0 / 90;  ///< Seconds between the points that are kept.
constexpr float kJumpSpeed = 400;          ///< Units per second beyond which the object did not travel.

}  // namespace

void Trail::advance(double time, const Pose& pose) {
    // False once time has passed without a new point, so a ribbon that stopped emitting resumes as
    // a separate piece.
    const bool unbroken = !points_.empty() && points_.back().time == time_;
    const auto elapsed = static_cast<float>(time - time_);
    // One point older than `seconds` stays in front, because the tail slides from it towards the
    // next.
    time_ = time;
    while (points_.size() > 1 && time - points_[1].time >= seconds) points_.pop_front();
    if (!emitting || (unbroken && elapsed <= 0)) return;

    const bool joined =
        unbroken && glm::distance(points_.back().position, pose.position) < kJumpSpeed * elapsed;
    // The newest point is replaced until it lies far enough from its predecessor: at 240 frames a
    // second, kept points are 3/240 s apart. The first point of a piece is spared.
    const bool crowded = joined && points_.back().joined && points_.size() > 1 &&
                         points_.back().time - points_.end()[-2].time < kMinInterval;
    if (crowded) points_.pop_back();
    points_.push_back({time, pose.position, pose.rotation * kRight, joined});
}

void Trail::addSprites(const Pose& eye, SpriteList& sprites) const {
    struct Edge {
        Vec3 middle;
        Vec3 half;
        float life;
    };
    // Within one call an edge depends on its index alone, so segments that meet share it exactly.
    const auto edgeAt = [&](std::size_t index) {
        const Point& point = points_[index];
        const bool continues = index + 1 < points_.size() && points_[index + 1].joined;
        const Point& ahead = continues ? points_[index + 1] : point;
        const Point& behind = point.joined && index > 0 ? points_[index - 1] : point;

        // The oldest edge slides along its segment, so that the tail shortens smoothly.
        const double overdue = time_ - point.time - seconds;
        // With `seconds` at 0.3, a point 0.32 s old whose successor is 0.28 s old puts the tail at
        // 0.02 / 0.04, halfway.
        const Vec3 middle = overdue > 0 && continues
                                ? lerp(point.position, ahead.position,
                                       static_cast<float>(overdue / (ahead.time - point.time)))
                                : point.position;
        const Vec3 facing = glm::cross(ahead.position - behind.position, eye.position - middle);
        const Vec3 across = faceCamera ? directionOr(facing, point.across) : point.across;
        const float life = std::min(static_cast<float>(time_ - point.time) / seconds, 1.0f);
        return Edge{middle, across * (width / 2 * sampleRamp(widthOverLife, life)), life};
    };
    const auto addCorner = [&](const Edge& edge, float side) {
        sprites.add(edge.middle + edge.half * side, {(side + 1) / 2, edge.life},
                    toPixel(sampleRamp(colorOverLife, edge.life)));
    };

    for (std::size_t index = 1; index < points_.size(); ++index) {
        if (!points_[index].joined) continue;
        const Edge older = edgeAt(index - 1);
        const Edge newer = edgeAt(index);
        addCorner(older, -1);
        addCorner(newer, -1);
        addCorner(newer, 1);
        addCorner(older, -1);
        addCorner(newer, 1);
        addCorner(older, 1);
    }
}

void Trail::describe(Archive& archive) {
    archive(material, seconds, width, emitting, faceCamera, colorOverLife, widthOverLife);
    // Ages are divided by `seconds` to find their place on the ramps.
    archive.require(seconds > 0, "a trail has no length");
}

}  // namespace engine
