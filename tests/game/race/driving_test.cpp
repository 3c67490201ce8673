/*
 * Drives the player's car on a simulated clock and checks lane changes, speed, crashes, falls,
 * collisions and parking. start() launches to the menu, takes the rivals out of play and presses
 * the road; that press begins the race and, while it is held, keeps the car moving. Tests then
 * release it, move the car or set its fields, and run the game for exact times. At 100 frames a
 * second one frame is one step of 10 ms, so durations can be counted in steps.
 */
#include "game/launch/game.h"
#include "game/paths/mapdata.h"
#include "game/race/aimove.h"
#include "game/race/smooth_follow.h"
#include "game/ui/shared_state.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using engine::Vec2;
using engine::Vec3;

struct DrivingTest : GameTest {
    DrivingTest() : GameTest({.framesPerSecond = 100}) {}

    /// Alone on the road: the rivals stay on the grid, out of the way.
    void start(int level, bool explosives = false) {
        game.setLevel(level);
        game.launchToMenu();
        game.scene().find("explosives").setActive(explosives);
        // Disabling a rival takes it out of the running list, so the front is a new one each time
        // and the loop ends. Its collider is switched off separately, so that the car left
        // standing there cannot be hit.
        while (!game.scene().running<Aimove>().empty()) {
            Aimove& rival = game.scene().running<Aimove>().front();
            rival.object().get<engine::Collider>().setEnabled(false);
            rival.setEnabled(false);
        }
        game.press(game.openRoad());
        game.frame();
    }

    void driveTo(int point) {
        // A failed ASSERT leaves only this helper, so the calling test goes on after it.
        ASSERT_TRUE(game.runUntil([&] { return player().next_step >= point; }, 200));
    }

    void dropExplosiveOnPlayer(int index) {
        game.scene().find("explosives").child(index).setPosition(player().object().pose().apply({0, 0, 3}));
        game.run(0.1);
    }
};

TEST_F(DrivingTest, AFlickChangesOneLaneAndAHeldSwipeSeveral) {
    start(11);
    // The lanes add up from swipe to swipe: one to the right to lane 1, one more to 2, two to the
    // left to 0, and three to the right to 3.
    const struct {
        float pixels;
        double seconds;
        int lane;
    } swipes[] = {{100, 0.2, 1}, {101, 0.09, 2}, {-150, 0.4, 0}, {150, 0.4, 3}};
    for (const auto& swipe : swipes) {
        // Each second swipe begins just after the point that it is measured from was renewed.
        game.moveTo(game.openRoad() + Vec2(swipe.pixels, 0));
        game.run(swipe.seconds);
        game.moveTo(game.openRoad());
        game.run(0.51 - swipe.seconds);
        EXPECT_EQ(player().next_path, swipe.lane) << swipe.pixels;
    }
}

TEST_F(DrivingTest, TheBodySwingsIntoALaneChangeAndStraightensAgain) {
    start(11);
    const auto yaw = [&] {
        // Taken from the body's local rotation, so that turns of the road do not count; positive
        // is to the right.
        const Vec3 nose = player().object().child(car_layout::kBody).localRotation() * engine::kForward;
        return glm::degrees(std::atan2(nose.x, nose.z));
    };
    for (const int side : {1, -1}) {
        player().next_path += side;
        game.run(0.29);
        // As a sum: 30 * (1 - 0.98^29), where 0.98^29 is about 0.557.
        EXPECT_NEAR(yaw(), 13.3 * side, 0.3);  // 29 steps, each of 2% of the way to 30 degrees.
        game.run(1.1);
        EXPECT_NEAR(yaw(), 0, 0.01);
    }
}

TEST_F(DrivingTest, OnlyAWreckVibratesAtMostEveryTwoSecondsAndOnlyWithTheSwitchOn) {
    start(11);
    const auto vibrationsIn = [&](double seconds, bool wrecked) {
        log.plain.clear();
        // The game ends a wreck after a while, so the flag is set again after each step. The hook
        // refers to this lambda's parameter and has to be taken off before the lambda returns.
        game.afterStep = [&] { player().Car_baozha |= wrecked; };
        game.run(seconds);
        game.afterStep = {};
        return std::ranges::count(log.plain, "[ZoltCommon]:调用了短震动");
    };
    EXPECT_EQ(vibrationsIn(5, false), 0);
    // Five seconds have room for three, at about 0, 2 and 4 s.
    EXPECT_EQ(vibrationsIn(5, true), 3);
    MenuCounters::Isshake = false;
    EXPECT_EQ(vibrationsIn(5, true), 0);
}

TEST_F(DrivingTest, ALandingShowsTheHitForASecondAndShakesTheCamera) {
    start(11);
    game.release();
    game.run(2);
    // With the follower off, a change of the camera's position comes from the shake.
    game.scene().findComponent<SmoothFollow>()->setEnabled(false);
    const engine::SceneObject& camera = game.scene().find(scene_name::kCamera);
    const engine::SceneObject& hit = player().object().child({car_layout::kBody, car_layout::kHit});
    int shakes = 0;
    game.afterStep = [&, last = camera.position()]() mutable {
        shakes += std::exchange(last, camera.position()) != camera.position();
    };

    // Lifted 8 units along its own up direction. After 0.4 s it is still in the air, so neither
    // the hit nor the shake may have begun.
    player().object().setPosition(player().object().pose().apply({0, 8, 0}));
    game.run(0.4);
    EXPECT_TRUE(player().T_underfoot() == 0 && !hit.activeSelf() && shakes == 0);
    ASSERT_TRUE(game.runUntil([&] { return hit.activeSelf(); }, 3));
    game.run(1.1);
    EXPECT_FALSE(hit.activeSelf());
    // Counts the steps in which the camera moved: 40 of them make 0.4 s.
    EXPECT_EQ(shakes, 40);
}

TEST_F(DrivingTest, ThrottleCoastingAndNitroKeepToTheCarsLimits) {
    start(11);
    PlayerMove& car = player();
    game.run(6);
    EXPECT_NEAR(car.speed, car.speedMax, 0.3f);

    game.release();
    // The boost works with the throttle released. The checks at 2.9 s and 3.05 s enclose its end.
    NitroBoost::car_UpMoveSpeed = true;
    game.run(2.9);
    EXPECT_NEAR(car.speed, car.speedUPMax, 0.11f);
    EXPECT_NEAR(game.scene().find("Main Camera").get<engine::Camera>().fieldOfView, 90, 0.1f);
    game.run(0.15);
    EXPECT_FALSE(NitroBoost::car_UpMoveSpeed);

    game.run(11);
    const Vec3 stopped = car.object().position();
    game.run(2);
    EXPECT_EQ(car.speed, 0);
    EXPECT_LT(glm::distance(car.object().position(), stopped), 0.01f);
}

TEST_F(DrivingTest, AFallenCarIsPutBackSixtyPoints) {
    start(11);
    driveTo(200);
    const int fellAt = player().next_step;
    player().object().setPosition(player().object().pose().apply({80, 0, 0}));
    game.run(1.4);
    EXPECT_FALSE(player().Carbool_nextStep || PlayerMove::Car_cs);
    ASSERT_TRUE(game.runUntil([&] { return player().Carbool_nextStep; }, 0.2));
    EXPECT_EQ(player().next_step, fellAt - 60);
    EXPECT_TRUE(game.runUntil([] { return PlayerMove::Car_cs; }, 2));
    driveTo(fellAt + 20);
}

TEST_F(DrivingTest, WhereNoRoadIsBelowItsPlaceAFallenCarIsPutBackTenPointsFartherAtEachTry) {
    start(11);
    driveTo(200);
    const int fellAt = player().next_step;
    player().object().setPosition(player().object().pose().apply({80, 0, 0}));
    game.run(1.4);
    engine::SceneObject& road = game.scene().find("road surface");
    // Off its usual layer, the surface is not found by the probe that looks for road below the
    // car's new place.
    road.setLayer(layer::kScenery);
    ASSERT_TRUE(game.runUntil([&] { return player().next_step < fellAt - 60; }, 0.2));
    road.setLayer(layer::kRoad);
    ASSERT_TRUE(game.runUntil([&] { return player().Carbool_nextStep; }, 0.1));
    // The probe of the step after the road came back still missed it: physics learns of a layer in its step.
    EXPECT_EQ(player().next_step, fellAt - 90);
}

TEST_F(DrivingTest, KnocksSoundTheBrakesAtMostEveryThreeSeconds) {
    start(11);
    game.run(4);
    engine::SceneObject& other = game.scene().create("other car");
    other.tag = tag::kCar;
    other.setLayer(layer::kCar);
    other.add<engine::Collider>();
    engine::AudioSource& brake = *player()
                                      .object()
                                      .child(car_layout::kAudio)
                                      .getAllBelow<engine::AudioSource>()
                                      .at(car_layout::kBrakeSound);
    int brakes = 0;
    game.afterStep = [&, steps = 0]() mutable {
        // A knock every tenth of a second: the other car touches the player's for one step.
        other.setPosition(++steps % 10 == 0 ? player().object().position() : Vec3(0, -1000, 0));
        if (!brake.playing()) return;
        ++brakes;
        EXPECT_FLOAT_EQ(brake.volume, 0.6f);
        // Stopped at once, so that one sound is not counted again at the next step. With three
        // seconds between them, sounds at about 0.1, 3.1, 6.1 and 9.1 s make the four expected.
        brake.stop();
    };
    game.run(10);
    EXPECT_EQ(brakes, 4);
}

TEST_F(DrivingTest, AShieldAbsorbsOneBlastAndBlinksAndTheNextOneExplodes) {
    // Has to be stored before start(), which launches the game that loads it.
    store().setInt("shield", 1);
    start(11, true);
    game.run(2.5);
    dropExplosiveOnPlayer(0);
    EXPECT_EQ(MenuCounters::Int_Shield, 0);
    EXPECT_EQ(player().object().layer(), layer::kBlinkingCar);
    const auto& paint =
        player().object().child({car_layout::kBody, car_layout::kPaint}).get<engine::MeshRenderer>();
    EXPECT_FALSE(paint.enabled());
    // Seen two thirds of the time: dark for 0.2 s in every 0.6 s, and never longer.
    int litFrames = 0, darkRun = 0, longestDark = 0;
    for (int frame = 0; frame < 240; ++frame) {
        game.frame();
        litFrames += paint.enabled();
        darkRun = paint.enabled() ? 0 : darkRun + 1;
        longestDark = std::max(longestDark, darkRun);
    }
    // The 240 frames are 2.4 s, or four periods with 40 lit frames each. The margin allows for
    // small shifts in where the blinks fall.
    EXPECT_NEAR(litFrames, 160, 4);
    EXPECT_LE(longestDark, 21) << "frames of 10 ms";
    dropExplosiveOnPlayer(1);
    EXPECT_FALSE(player().Car_baozha) << "a second blast during the blink costs nothing";

    game.run(3);
    EXPECT_TRUE(paint.enabled());
    EXPECT_EQ(player().object().layer(), layer::kCar);
    dropExplosiveOnPlayer(2);
    ASSERT_TRUE(player().Car_baozha);
    const int hitAt = player().next_step;
    ASSERT_TRUE(game.runUntil([&] { return !player().Car_baozha; }, 1.6));
    EXPECT_EQ(player().next_step, hitAt - 16);
}

TEST_F(DrivingTest, AParkedCarHasFinishedEvenIfItMissedTheEndOfItsLane) {
    start(11);
    ASSERT_TRUE(game.runUntil([&] { return !player().Move_Todestination; }, 100));
    ASSERT_FALSE(PlayerMove::Gover);
    // Moved 30 units ahead, so that it skips the end of its lane and parking alone has to end the
    // race.
    player().object().setPosition(player().object().pose().apply({0, 0, 30}));
    ASSERT_TRUE(game.runUntil([&] { return player().todestination; }, 5));
    game.frame();
    EXPECT_TRUE(PlayerMove::Gover && SmoothFollow::Bool_GameOver);
    EXPECT_TRUE(Game::map().child(map_layout::kVictory).activeSelf());
}

TEST_F(DrivingTest, ACarAtRestOnItsFinishSlotParksWithoutANaN) {
    start(11);
    game.release();
    game.run(1);
    const Vec3 slot = Game::map().child({map_layout::kFinishSlots, 0}).position();
    // Exactly on the slot, the way to it has zero length, and normalizing that gives NaN.
    // Comparisons with NaN are false, so a NaN in the pose would fail the checks below.
    player().object().setPosition(slot);
    player().object().setRotation(engine::lookRotation(engine::kRight));
    // One past the last index of the lane's points, as if it had been driven to its end; map index
    // 10 belongs to level 11.
    player().next_step = static_cast<int>(Mapdata::mapPaths()[10].roads[0].data.size());
    ASSERT_TRUE(game.runUntil([&] { return player().todestination; }, 1));
    EXPECT_LT(glm::distance(player().object().position(), slot), 0.1f);
    EXPECT_GT(player().object().forward().x, 0.9999f) << "a car already on its slot has no way to turn to";
}

struct SteepMap : DrivingTest, testing::WithParamInterface<int> {};

TEST_P(SteepMap, ACarThatStopsOrFallsWhereTheRoadIsSteepestCanGoOn) {
    start(GetParam());
    PlayerMove& car = player();
    int stops = 0;
    // The next stop is at least 15 points farther on, so that one slope is not tested at each of
    // its points.
    for (int next = 0; !PlayerMove::Gover; next = car.next_step + 15) {
        // An upward component below 0.45 means a tilt of more than 63 degrees.
        ASSERT_TRUE(game.runUntil(
            [&] { return PlayerMove::Gover || (car.next_step >= next && car.object().up().y < 0.45f); },
            200));
        if (PlayerMove::Gover) break;
        const int stoppedAt = car.next_step;
        game.release();
        car.speed = 0;
        game.run(2);
        ASSERT_EQ(car.T_underfoot(), 4) << stoppedAt;
        game.press(game.openRoad());
        // Every second stop also wrecks the car, so recovery from a wreck is tried on the slope as
        // well as a plain start.
        if (++stops % 2 == 0) car.Car_baozha = true;
        ASSERT_TRUE(game.runUntil([&] { return car.next_step > stoppedAt + 5; }, 40)) << stoppedAt;
    }
    // On a map without such a steep place the loop would have checked nothing.
    EXPECT_GT(stops, 0);
}

INSTANTIATE_TEST_SUITE_P(Level, SteepMap, testing::Values(3, 4, 5, 6, 9, 16, 20, 22, 27),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game
