// The garage's stage, and the pictures in its cells, which are taken of the real models under its light.
#pragma once

#include <vector>

#include "engine/render/environment.h"
#include "engine/scene/template.h"
#include "engine/ui/sprite.h"

namespace content {

/// The `detail` of a camera that is to show cars at their finest, however small the picture.
inline constexpr float kCloseStudy = 16;

/// A lit hall on the showroom's layer, with a camera that covers the race's and the turntable for the car.
engine::Template showroom();

engine::Atmosphere showroomLight();

/// A car's body alone, which needs neither physics nor sound, in one wheel style and one paint.
engine::Template carOnShow(int model, int wheelStyle, int paintIndex);

struct CellPictures {
    std::vector<engine::Ref<engine::Sprite>> cars, wheels, paints;
};

/// Draws off screen in a scene of its own, so no other may be alive.
CellPictures cellPictures();

}  // namespace content
