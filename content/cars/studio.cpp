/*
 * Sets up a subject and a camera in the studio's own scene, draws them larger than asked and
 * shrinks the result, which smooths the edges. Each picture starts by clearing the scene, so
 * nothing stays from the one before.
 */
#include "content/cars/studio.h"

#include "content/cars/showroom.h"
#include "engine/render/camera.h"

namespace content {

engine::Image Studio::picture(const engine::Template& subject, const Framing& framing) {
    constexpr int kLargestSmallPicture = 500;
    // A width of 400 is drawn at 1200, and one of 900 at 1800, which limits the surface.
    const int oversampling = framing.size.x > kLargestSmallPicture ? 2 : 3;
    scene_.clear();
    scene_.instantiate(subject);

    const engine::Vec3 back = glm::normalize(framing.towardsEye);
    // Half the height over the tangent of half the angle: height 2 at 20 degrees gives 5.67.
    const float distance = framing.height / 2 / std::tan(glm::radians(framing.fieldOfView / 2));
    engine::Template tripod("camera");
    tripod.pose = {framing.target + back * distance, engine::lookRotation(-back)};
    auto& camera = tripod.add<engine::Camera>();
    camera.fieldOfView = framing.fieldOfView;
    camera.clear = engine::Camera::Clear::Color;
    camera.clearColor = engine::Color(0);
    camera.atmosphere = showroomLight();
    camera.detail = kCloseStudy;
    scene_.instantiate(tripod);

    surface_.resize(framing.size * oversampling);
    renderer_.draw(scene_);
    return renderer_.screenshot().shrunk(framing.size.x, framing.size.y);
}

engine::Ref<engine::Sprite> Studio::photograph(const engine::Template& subject, const Framing& framing) {
    return engine::share(engine::Sprite(engine::share(engine::Texture(picture(subject, framing))),
                                        engine::Vec2(framing.size)));
}

}  // namespace content
