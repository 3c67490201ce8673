/*
 * Implements the scripted players, which look at the running scene and answer with pointer events
 * on the harness. One holds the finger down, one weighs the danger in each lane and flicks towards
 * the safest, and one acts at random. They queue events for the next frame and never run frames
 * themselves, so the caller alternates `act` with Harness::frame.
 */
#include "tools/playtest/harness/drivers.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/paths/mapdata.h"
#include "game/race/aimove.h"
#include "game/race/player_move.h"
#include "game/ui/screen_layout.h"
#include "game/ui/shared_state.h"

namespace playtest {
namespace {

using engine::Vec2;
using engine::Vec3;
using game::PlayerMove;

class Hold : public Driver {
public:
    explicit Hold(Harness& game) : game_(game) {}

    void act() override {
        // Pressing again on each frame would lift the finger each time, so it presses only when
        // the finger is up.
        if (!game_.pointerDown()) game_.press(game_.openRoad());
    }

private:
    Harness& game_;
};

// Steers by flicks from a resting finger. A look at the road picks a direction, the finger jumps
// sideways, and flickedFrom_ remembers the lane until the change shows or the reaction time runs
// out.
class Skilled : public Driver {
public:
    explicit Skilled(Harness& game) : game_(game) {}

    void act() override {
        const auto players = game_.scene().running<PlayerMove>();
        // Without a running car, as on the menu, it does nothing and does not start a race.
        if (players.empty()) return;
        const PlayerMove& car = players.front();
        const double now = game_.seconds();

        // A flick ends by lifting the finger as soon as the lane has changed, or it would cross another.
        if (!game_.pointerDown() || (flickedFrom_ && (car.next_path != *flickedFrom_ || now > nextLook_))) {
            flickedFrom_.reset();
            // Harness::press lifts a finger that is down before it touches again, so this ends the
            // flick and puts the finger back at its starting place in one frame.
            return game_.press(game_.openRoad());
        }
        if (now < nextLook_ || !car.isWalking) return;
        // Spaces out the looks, 9 frames apart at 60 a second, and also limits how long a flick
        // may wait for its lane change.
        nextLook_ = now + kReactionSeconds;

        const std::array<float, game::kLaneCount> danger = lookAhead(car);
        if (const int way = bestWay(danger, car.next_path)) {
            flickedFrom_ = car.next_path;
            game_.moveTo(game_.openRoad() + Vec2(static_cast<float>(way) * kFlickPixels, 0));
        } else if (danger[car.next_path] == 0) {
            // Nitro is considered only when staying is best and nothing dangerous lies in the
            // current lane.
            considerNitro();
        }
    }

private:
    static constexpr double kReactionSeconds = 0.15;
    static constexpr float kFlickPixels = 130;
    static constexpr float kSight = 70;  ///< Beyond the point that the car heads for.
    static constexpr float kRivalSight = 30;
    static constexpr float kExplosiveDanger = 10;

    /// The lane that passes nearest to `place` on the stretch ahead, if any comes close.
    static std::optional<int> laneAt(const PlayerMove& car, Vec3 place, float sight) {
        // A cheap test by straight distance, which spares the walk along the lanes for things far
        // away.
        if (glm::distance(place, car.object().position()) > 2 * kSight) return std::nullopt;
        std::optional<int> found;
        // A lane must pass within 4 units to count; beyond that the thing lies in no lane.
        float nearest = 4;
        for (int lane = 0; lane < game::kLaneCount; ++lane) {
            const auto points = game::Mapdata::mapPaths()[car.next_map].roads[lane].data;
            // Starts beside the car rather than at it: the way to the lane's next point is reduced
            // to its sideways part, so the first stretch runs along the lane instead of slanting
            // across from the car's own. The index is held to the last point at the end of a road.
            Vec3 from = car.object().position() +
                        engine::project(
                            points[std::min<int>(car.next_step, points.size() - 1)] - car.object().position(),
                            car.object().right());
            float covered = 0;
            for (std::size_t i = car.next_step; i < points.size() && covered < sight; from = points[i++]) {
                const Vec3 step = points[i] - from;
                // The dot products give how far along the step `place` lies: 4 units along a step
                // of 10 gives 40 / 100 = 0.4. The lower bound avoids a division by zero where two
                // points coincide.
                const Vec3 closest = engine::lerp(
                    from, points[i], glm::dot(place - from, step) / std::max(glm::dot(step, step), 1e-3f));
                if (glm::distance(closest, place) < nearest) {
                    nearest = glm::distance(closest, place);
                    found = lane;
                }
                covered += glm::length(step);
            }
        }
        return found;
    }

    // Adds up a danger for each lane: 10 for an explosive on the stretch ahead, 1 for a rival in
    // front within 30 units. An explosive thus outweighs several rivals, and 0 means that nothing
    // was found.
    std::array<float, game::kLaneCount> lookAhead(const PlayerMove& car) {
        std::array<float, game::kLaneCount> danger{};
        for (const engine::Collider& collider : game_.scene().running<engine::Collider>()) {
            if (collider.object().layer() != game::layer::kExplosive) continue;
            if (const auto lane = laneAt(car, collider.object().position(), kSight))
                danger[*lane] += kExplosiveDanger;
        }
        for (const game::Aimove& rival : game_.scene().running<game::Aimove>()) {
            const Vec3 offset = rival.object().position() - car.object().position();
            if (glm::dot(offset, car.object().forward()) > 0 && glm::length(offset) < kRivalSight)
                danger[rival.next_path] += 1;
        }
        return danger;
    }

    /// -1 or 1 towards the safest lane, counting what lies in those crossed on the way; 0 to stay.
    static int bestWay(const std::array<float, game::kLaneCount>& danger, int current) {
        int best = 0;
        float least = danger[current];
        for (const int way : {-1, 1}) {
            // Each lane crossed costs a little, so equally safe lanes give no reason to leave.
            // With 10 in the current lane and clear ones on both sides, left wins at 0.1, as right
            // must be strictly less.
            float crossing = 0.1f;
            for (int lane = current + way; lane >= 0 && lane < game::kLaneCount; lane += way) {
                if (crossing + danger[lane] < least) {
                    least = crossing + danger[lane];
                    best = way;
                }
                // Passing through a lane costs half its danger. From a lane with 10, past one with
                // 1 to one with 0, the total is 0.1 + 0.1 + 0.5 = 0.7, which beats stopping
                // halfway at 1.1.
                crossing += 0.1f + danger[lane] / 2;
            }
        }
        return best;
    }

    void considerNitro() {
        const engine::SceneObject* button = game_.scene().tryFind(game::race_layout::kNitroButton);
        // Only once the button has slid in, as it takes no press before then.
        if (!button || !game_.runtime().ui.lands(engine::screenRect(*button).centre())) return;
        // Leaves the button alone while a boost is running or no nitro is left.
        if (game::NitroBoost::car_UpMoveSpeed || game::MenuCounters::Int_nitrogen < 1) return;
        game_.press(engine::screenRect(*button).centre());
        // Lifts the finger from the button and holds the road again, all within the same frame's
        // events.
        game_.press(game_.openRoad());
    }

    Harness& game_;
    std::optional<int> flickedFrom_;
    double nextLook_ = 0;
};

class Monkey : public Driver {
public:
    Monkey(Harness& game, std::uint64_t seed) : game_(game), random_(seed) {}

    void act() override {
        if (game_.seconds() < nextAction_) return;
        // Of ten equal choices, four tap a button, one lifts the finger, two move it and up to
        // three press somewhere. Outside a race, 8 and 9 do nothing but wait.
        const int choice = random_.range(0, 10);
        float pause = random_.range(0.0f, 0.3f);
        if (choice < 4) {
            tapAButton();
        } else if (choice < 5) {
            game_.release();
        } else if (choice < 7) {
            game_.moveTo(anywhere());
            pause *= 8;
        } else if (PlayerMove::PlayGame || choice < 8) {
            // Fewer of these on the menu, where each starts the race.
            game_.press(anywhere());
            // Holds last up to 3.6 s and moves up to 2.4 s, against 0.3 s for the rest.
            pause *= 12;
        }
        nextAction_ = game_.seconds() + pause;
    }

private:
    /// Sometimes just outside the window.
    Vec2 anywhere() {
        return Vec2{random_.range(-0.05f, 1.05f), random_.range(-0.05f, 1.05f)} *
               Vec2(game_.scene().screenSize);
    }

    void tapAButton() {
        const auto buttons = game_.scene().running<engine::Button>();
        if (buttons.empty()) return;
        // Unlike Harness::tap, this does not wait for the button to settle or be uncovered, and
        // press and release arrive in the same frame.
        game_.press(engine::screenRect(buttons[random_.range(0, static_cast<int>(buttons.size()))].object())
                        .centre());
        game_.release();
    }

    Harness& game_;
    engine::Random random_;
    double nextAction_ = 0;
};

}  // namespace

// The driver keeps a reference to the game and must not outlive it. The seed matters to the monkey
// alone.
std::unique_ptr<Driver> makeDriver(DriverKind kind, Harness& game, std::uint64_t seed) {
    if (kind == DriverKind::Hold) return std::make_unique<Hold>(game);
    if (kind == DriverKind::Skilled) return std::make_unique<Skilled>(game);
    return std::make_unique<Monkey>(game, seed);
}

}  // namespace playtest
