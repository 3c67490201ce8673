/*
 * Turns a running race into counts and a hash. The constructor lists the cars with the player
 * first, and each `step` compares every car with what was kept of it from the step before: its
 * state, its position and its time in the air. Changes of state are counted once, driving is
 * judged only while a car races, and the camera is judged once a step after the cars. Because the
 * kept positions are overwritten at the end of a car's turn, the order of work inside `step`
 * matters.
 */
#include "tools/playtest/harness/race_watch.h"

#include <algorithm>
#include <bit>

#include "engine/render/mesh_renderer.h"
#include "game/data/managers.h"
#include "game/launch/game.h"
#include "game/race/aimove.h"
#include "game/race/player_move.h"

namespace playtest {
namespace {

using engine::Physics;
using engine::scene;
using engine::Vec3;
using game::PlayerMove;

constexpr engine::LayerMask kRoad = engine::layerMask(game::layer::kRoad);
constexpr int kProvokedSteps = 500;
constexpr int kLandingAirSteps = 40;
constexpr int kSteadyFollowSteps = 60;
// The ray for road overhead starts 1.5 units above the car's origin and runs 1.5 - 0.3 = 1.2 units
// down, so it ends 0.3 above the origin and stops short of the road the car stands on.
constexpr float kSunkDepth = 0.3f;
constexpr float kRoofHeight = 1.5f;
constexpr float kStandstill = 0.02f;  ///< Units in a step.
constexpr float kRespawnJump = 4;

bool roadBetween(Vec3 a, Vec3 b) {
    const Vec3 way = engine::directionOr(b - a, engine::kUp);
    const float length = glm::distance(a, b);
    return Physics::current().raycast({a, way, length}, kRoad) ||
           Physics::current().raycast({b, -way, length}, kRoad);
}

/// A car's model, wheel style and paint, each as its number in the game's lists.
std::array<int, 3> looksOf(engine::SceneObject& car) {
    using namespace game::car_layout;
    const auto models = game::CarMgr::Instance().Car_ModelList;
    const auto paints = game::CarMaterialMgr::Instance().Car_MatList;
    const auto& paint = car.child({kBody, kPaint}).get<engine::MeshRenderer>().material;
    const auto styles = car.child({kBody, kWheelGroups, 0, kWheelStyles}).children();
    // A look that is missing from its list gets the list's size as its number, since the search
    // then ends at `end()`.
    return {
        static_cast<int>(
            std::ranges::find(models, car.name, [](const auto& model) { return model.load()->name; }) -
            models.begin()),
        static_cast<int>(std::ranges::find_if(styles, [](const auto& style) { return style->activeSelf(); }) -
                         styles.begin()),
        static_cast<int>(std::ranges::find(paints, paint) - paints.begin())};
}

}  // namespace

RaceWatch::RaceWatch(std::ostream* trace) : trace_(trace) {
    // The speed and lane pointers reach into the mover itself, so they are good only while it
    // lives.
    const auto watch = [this](auto& mover) {
        cars_.push_back({mover, &mover.speed, &mover.next_path, mover.object().position()});
    };
    // The player has to be added before the rivals: `noteChange` and `judgeCamera` take
    // `cars_.front()` for the player.
    for (PlayerMove& player : scene().running<PlayerMove>()) watch(player);
    for (game::Aimove& rival : scene().running<game::Aimove>()) watch(rival);
    for (const Car& car : cars_) {
        for (const int number : looksOf(car.mover->object())) mix(static_cast<std::uint32_t>(number));
    }
    if (trace_) *trace_ << "step,car,x,y,z,fx,fy,fz,ux,uy,uz,speed,lane,target,wheels,state\n";
}

// The first flag that matches wins, so a parked car counts as parked whatever its other flags say,
// and a fall outranks an explosion.
RaceWatch::State RaceWatch::stateOf(const game::CarMoveManager& mover) {
    if (mover.todestination) return State::Parked;
    if (!mover.isWalking) return State::Finishing;
    if (!mover.Carbool_nextStep) return State::Fallen;
    return mover.Car_baozha || !mover.Carbool_nextStep01 ? State::Exploded : State::Racing;
}

bool RaceWatch::allParked() const {
    return std::ranges::all_of(cars_, [](const Car& car) { return car.state == State::Parked; });
}

void RaceWatch::step() {
    if (!PlayerMove::PlayGame || !cars_.front().mover || allParked()) return;
    for (int index = 0; index < std::ssize(cars_); ++index) {
        Car& car = cars_[index];
        // Tests the state of the previous step, before it is updated below. The last move of a car
        // into its slot is therefore not counted as shoving.
        if (car.state == State::Parked)
            figures_.shoving += glm::distance(car.position, car.mover->object().position());
        if (const State state = stateOf(*car.mover); state != car.state) noteChange(car, state);
        if (car.state == State::Racing) judgeDriving(car);
        car.position = car.mover->object().position();
        record(index, car);
    }
    judgeCamera();
    ++figures_.steps;
    figures_.playerSteps += !PlayerMove::Gover;
}

void RaceWatch::noteChange(Car& car, State state) {
    const bool player = &car == &cars_.front();
    car.state = state;
    // A drop of 60 steps after a respawn brings the count to -440, well under the 40 that make a
    // landing. The first touch of the road sets it back to 0.
    car.airSteps = -kProvokedSteps;  // The drop after a respawn is no landing.
    if (state == State::Fallen) {
        ++figures_.falls;
        figures_.playerFalls += player;
        // `lastHitStep` starts at -1000, so a car never hit that falls at step 0 has 1000 steps
        // since its last hit and counts as unprovoked.
        figures_.unprovokedFalls += figures_.steps - car.lastHitStep > kProvokedSteps;
    } else if (state == State::Exploded) {
        ++figures_.explosions;
        figures_.playerExplosions += player;
    } else if (state == State::Racing) {
        // Cars begin in Racing, so the start of the race is no change of state and only returns to
        // the road are counted.
        figures_.mostRespawns = std::max(figures_.mostRespawns, ++car.respawns);
    } else if (state == State::Parked) {
        float nearest = std::numeric_limits<float>::max();
        for (const auto& slot : game::Game::map().child(game::map_layout::kFinishSlots).children()) {
            nearest = std::min(nearest, glm::distance(slot->position(), car.mover->object().position()));
        }
        figures_.worstParking = std::max(figures_.worstParking, nearest);
    }
}

void RaceWatch::judgeDriving(Car& car) {
    engine::SceneObject& object = car.mover->object();
    const Vec3 position = object.position(), up = object.up();
    ++figures_.racingSteps;
    if (object.child({game::car_layout::kBody, game::car_layout::kHit}).activeSelf())
        car.lastHitStep = figures_.steps;

    if (car.mover->T_underfoot() == 0) {
        ++car.airSteps;
    } else {
        // Any contact resets the count, and the old value decides: 40 steps in the air make a
        // landing, 39 do not.
        figures_.landings += std::exchange(car.airSteps, 0) >= kLandingAirSteps;
    }

    // Road that faces up between the car's axles and its roof, or a little above, has the car beneath it.
    figures_.stepsUnderRoad +=
        Physics::current()
            .raycast({position + up * kRoofHeight, -up, kRoofHeight - kSunkDepth}, kRoad)
            .has_value();

    // `car.position` is still that of the step before. Very short strides have no dependable
    // direction, and strides of 4 units or more are respawns, so neither is judged.
    const float stride = glm::distance(position, car.position);
    if (stride > kStandstill && stride < kRespawnJump) {
        figures_.stepsNoseAstray +=
            glm::dot(position - car.position, object.forward()) < stride * std::cos(glm::radians(30.0f));
    }
}

void RaceWatch::judgeCamera() {
    const engine::Camera& camera = scene().running<engine::Camera>().front();
    const engine::Pose eye = camera.object().pose();
    // Swapped before the early return below, so that the turn is always measured over a single
    // step, even the first one judged.
    const engine::Pose before = std::exchange(camera_, eye);
    // The dot product of two unit quaternions is the cosine of half the angle between them, hence
    // the doubling: 0.9962 gives 5 degrees and so a turn of 10. The absolute value is there
    // because a quaternion and its negative are the same rotation, and the cap because rounding
    // above 1 would make `acos` return NaN.
    const float turn =
        2 * glm::degrees(std::acos(std::min(1.0f, std::abs(glm::dot(eye.rotation, before.rotation)))));

    // One step without following starts the count again, so 60 steps in a row are needed before
    // the camera is judged.
    followedSteps_ = PlayerMove::Car_cs && !PlayerMove::Gover ? followedSteps_ + 1 : 0;
    if (followedSteps_ < kSteadyFollowSteps) return;
    figures_.fastestCameraTurn = std::max(figures_.fastestCameraTurn, turn);

    const Vec3 roof = cars_.front().mover->object().pose().apply({0, 1, 0});
    const Vec3 seen = glm::conjugate(eye.rotation) * (roof - eye.position);
    const float aspect = static_cast<float>(scene().screenSize.x) / static_cast<float>(scene().screenSize.y);
    const engine::Vec4 clip =
        camera.projection(aspect, camera.nearPlane, camera.farPlane) * engine::Vec4(seen, 1);

    // In clip space a point is on the screen while x and y lie within -w to w. A negative w also
    // counts as out of view, as no magnitude is below it.
    figures_.stepsOutOfView += std::max(std::abs(clip.x), std::abs(clip.y)) > clip.w;
    figures_.stepsBehindRoad += roadBetween(eye.position, roof);
    figures_.passesThroughRoad += roadBetween(before.position, eye.position);
}

void RaceWatch::record(int index, const Car& car) {
    const Vec3 forward = car.mover->object().forward(), up = car.mover->object().up();
    // Hashes the exact bits, so the smallest difference in a float changes the result. It comes
    // before the test for a trace, so that the hash is the same with and without one.
    for (const Vec3& vector : {car.position, forward, up}) {
        for (int axis = 0; axis < 3; ++axis) mix(std::bit_cast<std::uint32_t>(vector[axis]));
    }
    if (!trace_) return;
    // Indexed by the number of the state, so the names must keep the order of `State`.
    constexpr const char* kNames[] = {"racing", "fallen", "exploded", "finishing", "parked"};
    const auto text = [](Vec3 vector) {
        return fmt::format("{:.4f},{:.4f},{:.4f}", vector.x, vector.y, vector.z);
    };
    *trace_ << fmt::format("{},{},{},{},{},{:.2f},{},{},{},{}\n", figures_.steps, index, text(car.position),
                           text(forward), text(up), *car.speed, *car.lane, car.mover->next_step,
                           car.mover->T_underfoot(), kNames[static_cast<int>(car.state)]);
}

void RaceWatch::mix(std::uint32_t value) {
    // Unsigned overflow wraps, which is intended here. Each value is mixed into the hash of all
    // before it, so the order of cars, vectors and axes matters as well.
    figures_.hash = (figures_.hash ^ value) * 0x100000001b3;
}

}  // namespace playtest
