#include "game/race/camera_clearance.h"

#include "engine/scene/scene.h"
#include "game/race/player_move.h"
#include "game/race/smooth_follow.h"

namespace game {
namespace {

constexpr float kFullDropWithin = 18;
constexpr float kNoDropBeyond = 70;
constexpr float kSameWay = 0.5f;  ///< Cosine: the camera that crosses on the bridge is left alone.

}  // namespace

void CameraClearance::onFixedStep() {
    if (!PlayerMove::PlayGame || !PlayerMove::Car_cs) return;
    for (SmoothFollow& follower : engine::scene().running<SmoothFollow>()) {
        engine::SceneObject& camera = follower.object();
        if (glm::dot(camera.forward(), object().forward()) < kSameWay) continue;
        const float away = glm::distance(camera.position(), object().position());
        const float wanted = drop * (1 - glm::smoothstep(kFullDropWithin, kNoDropBeyond, away));

        // The nudge that the follower's easing balances at that height.
        const float easing = engine::kFixedStep * follower.smoothSpeed;
        camera.setPosition(camera.position() - object().up() * (wanted * easing / (1 - easing)));
    }
}

}  // namespace game
