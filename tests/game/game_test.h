// The fixture of the game's tests: the whole game on a simulated clock. A test fails if the game logs an
// error that the test has not taken out of `log.errors`.
#pragma once

#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "game/race/player_move.h"
#include "tools/playtest/harness/harness.h"

namespace game {

struct GameTest : testing::Test {
    engine::LogRecorder log;
    playtest::Harness game;

    explicit GameTest(playtest::HarnessSettings settings = {}) : game(std::move(settings)) {}
    void TearDown() override { EXPECT_THAT(log.errors, testing::IsEmpty()); }

    engine::KeyValueStore& store() { return game.runtime().store; }
    PlayerMove& player() { return engine::at(game.scene().running<PlayerMove>(), 0); }
};

}  // namespace game
