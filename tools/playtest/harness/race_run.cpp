/*
 * Drives one race from the menu to the reward. A hook run after every step feeds the watch and
 * notes the rank, while the loop lets the driver act until all cars have parked or time runs out.
 * The reward is then found by comparing the player's data before and after the tap, and a stall at
 * either wait returns what has been gathered so far.
 */
#include "tools/playtest/harness/race_run.h"

#include "game/data/player_model.h"
#include "game/race/player_move.h"
#include "game/ui/race_panel.h"
#include "game/ui/screen_layout.h"

namespace playtest {
namespace {

using game::PlayerMove;

constexpr double kLongestRace = 900;
constexpr double kResultSeconds = 5;

}  // namespace

RaceResult runRace(Harness& game, Driver& driver, std::ostream* trace) {
    RaceResult result;
    game.press(game.openRoad());
    RaceWatch watch(trace);
    game.afterStep = [&] {
        watch.step();
        // Follows the rank until the player finishes, then keeps it, though a rank still at 0 may
        // be filled in later.
        if (!PlayerMove::Gover || result.rank == 0) result.rank = PlayerMove::Carpaiming;
    };
    game.runUntil([] { return PlayerMove::PlayGame; }, 1);
    const bool parked = game.runUntil(
        [&] {
            if (!PlayerMove::Gover) driver.act();
            return watch.allParked();
        },
        kLongestRace);
    game.release();
    // The hook refers to `watch` and `result`, which die with this function, so it must not
    // outlive them.
    game.afterStep = nullptr;
    result.figures = watch.figures();
    if (!parked) return result;

    engine::SceneObject& take = game.screen<game::UIPlayeGameingPanel>().child(game::race_layout::kTake);
    if (!game.runUntil([&] { return take.activeInHierarchy(); }, kResultSeconds)) return result;
    game.run(1);
    const game::PlayerModel before = game::PlayerModel::Date();
    game.tap(take);
    result.reward = game::PlayerModel::Date().money - before.money;
    result.finished = game::PlayerModel::Date().gamepass > before.gamepass;
    return result;
}

}  // namespace playtest
