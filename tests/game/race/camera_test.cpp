// The race camera: where it waits on the grid, how it closes in on its place behind the car, and its flight
// to the finish pose.
#include "game/launch/game.h"
#include "game/race/smooth_follow.h"
#include "tests/game/game_test.h"

namespace game {
namespace {

using engine::Vec3;

struct RaceCamera : GameTest {
    RaceCamera() : GameTest({.framesPerSecond = 100}) {
        game.setLevel(11);
        game.launchToMenu();
    }

    engine::SceneObject& camera() { return game.scene().find(scene_name::kCamera); }

    /// The camera's position after each of that many steps.
    std::vector<Vec3> track(double seconds) {
        std::vector<Vec3> path;
        game.afterStep = [&] { path.push_back(camera().position()); };
        game.run(seconds);
        game.afterStep = {};
        return path;
    }

    /// For each step, the share of its remaining way to `place` that the camera covered.
    static std::vector<float> shares(const std::vector<Vec3>& path, Vec3 place) {
        std::vector<float> covered;
        for (std::size_t i = 1; i < path.size(); ++i)
            covered.push_back(1 - glm::distance(path[i], place) / glm::distance(path[i - 1], place));
        return covered;
    }
};

TEST_F(RaceCamera, WaitsOnTheGridAboveAndBehindTheFirstSlotLookingAtTheCar) {
    const Vec3 slot = Game::map().child({map_layout::kStartSlots, 0}).position();
    EXPECT_LT(glm::distance(camera().position(), slot + Vec3(0, 6, -13)), 1e-3f);
    const Vec3 toCar = glm::normalize(player().object().position() - camera().position());
    EXPECT_GT(glm::dot(camera().forward(), toCar), 0.9999f);
}

TEST_F(RaceCamera, EasesInForHalfASecondAndThenClosesInThreeTimesAsFast) {
    game.press(game.openRoad());
    game.frame();
    ASSERT_TRUE(PlayerMove::PlayGame);
    player().setEnabled(false);  // The car stays on its slot, so the camera's place stays put.
    const std::vector<Vec3> path = track(3);
    const std::vector<float> covered = shares(path, path.back());
    // Measured against where it ends, which it reaches in float after some 70 steps.
    for (int step = 0; step < 45; ++step) ASSERT_NEAR(covered[step], 0.1f, 1e-3f) << step;
    for (int step = 50; step < 60; ++step) ASSERT_NEAR(covered[step], 0.3f, 3e-3f) << step;
}

TEST_F(RaceCamera, FliesToTheFinishPoseOnceThePlayerHasFinished) {
    game.press(game.openRoad());
    game.run(3);
    PlayerMove::Gover = true;
    const engine::SceneObject& pose = Game::map().child(map_layout::kFinishCamera);
    const auto turnLeft = [&] { return glm::angle(glm::conjugate(pose.rotation()) * camera().rotation()); };
    const float turnBefore = turnLeft();
    const std::vector<float> covered = shares(track(2), pose.position());
    for (std::size_t step = 0; step < covered.size(); ++step)
        ASSERT_NEAR(covered[step], 0.01f, 1e-4f) << step;
    EXPECT_TRUE(SmoothFollow::Bool_GameOver);
    EXPECT_NEAR(turnLeft() / turnBefore, std::pow(0.99f, 200), 0.01f) << "it turns as it flies";
}

}  // namespace
}  // namespace game
