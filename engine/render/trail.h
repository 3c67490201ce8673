// A ribbon that its object leaves behind in the world. It starts afresh when it is enabled or its object
// jumps, and notes where the object is only when a frame is drawn. A MeshRenderer on the same object, which
// needs no mesh, lends it its tint and its switch.
#pragma once

#include <deque>

#include "engine/render/material.h"
#include "engine/render/sprite_list.h"
#include "engine/scene/component.h"

namespace engine {

class Trail : public Component {
public:
    static constexpr std::string_view kTypeName = "Trail";

    /// Unlit and two-sided. The texture's u runs across the ribbon and its v from the head to the tail.
    Ref<Material> material;

    float seconds = 0.3f;  ///< Of game time, from head to tail.
    float width = 0.2f;
    bool emitting = true;              ///< Otherwise what is there fades, and nothing is added.
    bool faceCamera = true;            ///< Otherwise it lies along the object's x axis, as a tyre mark does.
    std::vector<Color> colorOverLife;  ///< A ramp from head to tail.
    std::vector<float> widthOverLife;  ///< A ramp that multiplies the width.

    /// Notes that the object is drawn at `pose` at game time `time`.
    void advance(double time, const Pose& pose);

    /// Adds the ribbon as a camera at `eye` sees it.
    void addSprites(const Pose& eye, SpriteList& sprites) const;

    void describe(Archive& archive) override;

protected:
    void onEnable() override { points_.clear(); }

private:
    struct Point {
        double time = 0;
        Vec3 position{0};
        Vec3 across{0};
        bool joined = false;  ///< To the point before it.
    };

    std::deque<Point> points_;  ///< Oldest first.
    double time_ = 0;
};

}  // namespace engine
