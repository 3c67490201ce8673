// One line of outlined text in the world, centred on its object and turned to face the camera.
#pragma once

#include <string>

#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Text3D : public Component {
public:
    static constexpr std::string_view kTypeName = "Text3D";

    std::string text;
    float size = 1;  ///< Units to the em, times the object's scale.
    Color color{1};
    Color outlineColor{0, 0, 0, 1};
    float outline = 0.08f;  ///< Ems.

    void describe(Archive& archive) override;
};

}  // namespace engine
