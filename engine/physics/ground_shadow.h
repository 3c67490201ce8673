// Keeps its object, a soft shadow, on the ground below a wheeled body. While a wheel stands on the road the
// shadow rests where the template put it; in flight it stays down, and it shrinks and fades to nothing as
// the gap grows.
#pragma once

#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

class GroundShadow : public Component {
public:
    static constexpr std::string_view kTypeName = "GroundShadow";

private:
    void onStart() override;
    void onFrame() override;

    Pose rest_;
    Handle<MeshRenderer> drawn_;  ///< Its look, whose opacity follows the gap.
    Color restTint_{1};
    std::vector<Handle<WheelCollider>> wheels_;  ///< Those below the object's parent.
    bool everGrounded_ = false;  ///< A body on show, which physics never touches, keeps its shadow as it is.
};

}  // namespace engine
