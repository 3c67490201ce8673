// Motion that is only drawn: it moves the look of an object and of all below it, but never their poses, so it
// costs nothing without graphics and cannot change a race. It runs on game time.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Decoration : public Component {
public:
    static constexpr std::string_view kTypeName = "Decoration";

    /// Takes the camera's rotation, so that x points right and y up on the screen, and -z at the viewer.
    bool faceCamera = false;

    /// The share of its size that it gains for each unit from the camera, so that a sign reads from afar.
    float growth = 0;

    Vec3 spin{0};      ///< About this axis of the object's own; its length is degrees per second.
    Vec3 bob{0};       ///< The furthest it swings from its place, along its own axes.
    float pulse = 0;   ///< The share by which its size swings.
    float period = 2;  ///< Seconds for one bob and one pulse.
    float phase = 0;   ///< Seconds by which it is ahead of others.

    /// `rest`, a world pose, as it is drawn at `time` for a camera at `eye`.
    Pose apply(Pose rest, double time, const Pose& eye) const;

    void describe(Archive& archive) override;
};

}  // namespace engine
