// Photographs models off screen, under the showroom's light and against nothing. A studio has a scene of its
// own, so no other may be in use while it lives.
#pragma once

#include "engine/platform/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace content {

struct Framing {
    glm::ivec2 size;  ///< Canvas units, and pixels.
    engine::Vec3 target;
    engine::Vec3 towardsEye;
    float height;            ///< Units from the bottom of the picture to its top, at the target.
    float fieldOfView = 20;  ///< Degrees.
};

class Studio {
public:
    engine::Image picture(const engine::Template& subject, const Framing& framing);
    engine::Ref<engine::Sprite> photograph(const engine::Template& subject, const Framing& framing);

private:
    engine::Scene scene_;
    engine::Offscreen surface_{{1, 1}};
    engine::Renderer renderer_{surface_};
};

}  // namespace content
