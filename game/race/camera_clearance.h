// Stands on a map where the road goes under a bridge too low for the race camera, and ducks the camera under
// it with the car. It only nudges the camera, as the shakes do, and SmoothFollow eases it back. Its object
// faces along the road.
#pragma once

#include "engine/assets/archive.h"
#include "engine/scene/scene_object.h"

namespace game {

class CameraClearance : public engine::Component {
public:
    static constexpr std::string_view kTypeName = "CameraClearance";

    float drop = 0;  ///< Units below the camera's usual height.

    void describe(engine::Archive& archive) override { archive(drop); }

private:
    void onFixedStep() override;
};

}  // namespace game
