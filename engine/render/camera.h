// Shows the scene from its object, looking along the object's forward axis. Every camera fills the screen,
// so only the one of the highest `order` is drawn.
#pragma once

#include <optional>

#include "engine/render/environment.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Camera : public Component {
public:
    static constexpr std::string_view kTypeName = "Camera";

    enum class Clear : std::uint8_t {
        Sky,
        Color,  ///< To `clearColor`, which may be transparent in a picture that is taken off screen.
    };

    float fieldOfView = 60;  ///< Degrees from the bottom of the screen to its top.
    float nearPlane = 0.5f;
    float farPlane = 3000;
    LayerMask layers = kAllLayers;
    int order = 0;
    Clear clear = Clear::Sky;
    Color clearColor{0, 0, 0, 1};
    std::optional<Atmosphere> atmosphere;

    /// On a screen whose width over its height is less than this, the view grows taller instead of narrower.
    float minAspect = 0;

    /// Renderers choose among their meshes as if all were drawn this many times as large.
    float detail = 1;

    /// Where on the screen the forward axis lies, from -1 at the left and bottom to 1 at the right and top.
    Vec2 lensShift{0};

    Mat4 projection(float aspect, float nearest, float farthest) const;

    void describe(Archive& archive) override;
};

}  // namespace engine
