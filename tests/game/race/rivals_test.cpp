/*
 * Watches how the rival cars choose lanes and top speeds, step by step, with one frame to a step
 * of 10 ms. Their choices hang on the clock's step count, so tests run up to an exact step, set a
 * field and look at it one frame later. raceUnhindered() removes what a rival would dodge, which
 * leaves the timed draws as the cause of a lane change.
 */
#include <set>

#include "game/data/player_model.h"
#include "game/race/aimove.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

struct Rivals : GameTest {
    Rivals() : GameTest({.framesPerSecond = 100}) {
        game.setLevel(11);
        game.launchToMenu();
    }

    Aimove& rival(int index = 0) { return engine::at(game.scene().running<Aimove>(), index); }
    std::int64_t step() { return game.scene().clock.stepCount(); }

    /// Starts the race with nothing on the road that a rival would dodge.
    void raceUnhindered() {
        game.scene().find("explosives").setActive(false);
        for (Aimove& each : game.scene().running<Aimove>()) each.object().setLayer(layer::kBlinkingCar);
        player().object().setLayer(layer::kBlinkingCar);
        player().setEnabled(false);
        // Physics learns of the new layers in its step, so one has to pass before the race starts.
        game.frame();
        PlayerMove::PlayGame = true;
    }
};

TEST_F(Rivals, DodgeAwayFromTheEdgeAndOtherwiseAsTheClockSays) {
    engine::SceneObject& explosive = game.scene().find("explosives").child(0);
    explosive.setPosition(rival().object().pose().apply({0, 0, 6}));
    const auto laneAfterDodging = [&](int lane, int stepOfSixSeconds) {
        // Stops one step early, so that the frame below is the wanted step; 7 s cover a whole
        // cycle of 6 s.
        game.runUntil([&] { return (step() + 1) % 600 == stepOfSixSeconds; }, 7);
        rival().next_path = lane;
        game.frame();
        return rival().next_path;
    };
    // Indexed by lane. The outer lanes 0 and 3 have one way out; lanes 1 and 2 go left at step 299
    // of the cycle and right at step 300.
    const int leftward[] = {1, 0, 1, 2}, rightward[] = {1, 2, 3, 2};
    for (int lane = 0; lane < kLaneCount; ++lane) {
        EXPECT_EQ(laneAfterDodging(lane, 299), leftward[lane]);
        EXPECT_EQ(laneAfterDodging(lane, 300), rightward[lane]);
    }
    EXPECT_EQ(rival().speed, 0) << "on the grid it only picks its lane";
}

TEST_F(Rivals, ReachTheirTopSpeedAndDrawAnewExactlyAtMultiplesOfTheirPeriod) {
    raceUnhindered();
    Aimove& car = rival();
    EXPECT_THAT(car.speedMax, testing::AllOf(testing::Ge(70), testing::Lt(80)));
    int draws = 0;
    for (int frame = 0; frame < 2500; ++frame) {
        // Read before the frame, since a draw may replace them. A period of 7 would be due at
        // steps 700, 1400 and so on.
        const int lane = car.next_path, period = static_cast<int>(car.times);
        const float top = car.speedMax, speed = car.speed;
        game.frame();
        const bool due = step() % (period * engine::kStepsPerSecond) == 0;
        ASSERT_EQ(car.next_path != lane, due) << step();
        ASSERT_TRUE(due || car.speedMax == top);
        // The first 200 frames are left out, as the car is still gaining speed. After that it has
        // to be near its old top speed whenever a new one is drawn.
        EXPECT_TRUE(frame < 200 || !due || std::abs(speed - top) < 5)
            << speed << " under a top speed of " << top;
        draws += due;
    }
    EXPECT_GE(draws, 3);
    const auto& label =
        car.object().child({car_layout::kBody, car_layout::kRankLabel, car_layout::kRankText});
    EXPECT_TRUE(label.activeInHierarchy());
    EXPECT_EQ(label.get<engine::Text3D>().text, std::to_string(car.Carpaiming));
}

TEST_F(Rivals, TopSpeedsRiseWithTheLevel) {
    raceUnhindered();
    const struct {
        int level;
        float slowest, fastest;
    } paces[] = {{4, 60, 69}, {5, 70, 79}, {49, 70, 79}, {50, 70, 89}, {99, 70, 89}, {100, 70, 99}};
    for (const auto& [level, slowest, fastest] : paces) {
        PlayerModel::Date().gamepass = level;
        std::set<float> drawn;
        for (int second = 0; second < 60; ++second) {
            // Held on the grid, and due to draw at the next whole second.
            for (Aimove& each : game.scene().running<Aimove>()) each.times = 1;
            do {
                for (Aimove& each : game.scene().running<Aimove>()) each.speed = 0;
                game.frame();
            } while (step() % engine::kStepsPerSecond != 0);
            // These values were drawn at this whole second, and so under the level being tested.
            for (Aimove& each : game.scene().running<Aimove>()) drawn.insert(each.speedMax);
        }
        EXPECT_EQ(std::pair(*drawn.begin(), *drawn.rbegin()), std::pair(slowest, fastest)) << level;
    }
}

}  // namespace
}  // namespace game
