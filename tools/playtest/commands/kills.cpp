// Kills the game at random moments around the actions that change the save, and checks what is left of it.

#include <array>
#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "game/data/player_model.h"
#include "game/launch/game.h"
#include "game/race/player_move.h"
#include "game/ui/garage_panel.h"
#include "game/ui/menu_panel.h"
#include "game/ui/race_panel.h"
#include "game/ui/screen_layout.h"
#include "tools/playtest/commands/child_process.h"
#include "tools/playtest/commands/commands.h"

namespace playtest {
namespace {

using Clock = std::chrono::steady_clock;
using engine::SceneObject;
using namespace game;

constexpr int kStartingMoney = 3000;
constexpr double kSettleSeconds = 1;

// Lets the game run on for a second after the tap, so that what the button opens is there for the
// next step.
void open(Harness& game, std::string_view button) {
    game.tap(button);
    game.run(kSettleSeconds);
}

/// Each leads from the menu to the button whose tap is the action.
struct Action {
    const char* name;
    // Runs in the child, with the game at the menu. It must stop short of tapping the button it
    // returns, since perform() times that tap.
    SceneObject& (*prepare)(Harness&);
};

// The position in this table is also the index into the outcomes in kills(), which takes its size
// from here.
constexpr Action kActions[] = {
    {"claim",
     [](Harness& game) -> SceneObject& {
         open(game, menu_layout::kSignin);
         return game.screen<UIGameMenuPanel>().child(menu_layout::kSigninPanel).child(signin_layout::kClaim);
     }},
    {"video",
     [](Harness& game) -> SceneObject& {
         open(game, menu_layout::kMoney);
         return game.screen<UIGameMenuPanel>().child(
             {menu_layout::kRewardPanel, reward_layout::kPages, 0, reward_layout::kWatch});
     }},
    {"purchase",
     [](Harness& game) -> SceneObject& {
         open(game, menu_layout::kGarage);
         game.tap(game.screen<GarageingPanel>().child(garage_layout::kCarGrid).child(2));
         game.run(kSettleSeconds);
         return game.scene().find(garage_layout::kBuy);
     }},
    {"race end",
     [](Harness& game) -> SceneObject& {
         game.press(game.openRoad());
         game.runUntil([] { return PlayerMove::Gover; }, 200);
         game.release();
         game.run(4 + kSettleSeconds);
         return game.screen<UIPlayeGameingPanel>().child(race_layout::kTake);
     }},
};

/// Everything that the store holds for the game, in one line.
std::string savedState() {
    // A new model read from the store shows what has been saved, not what the running game has in
    // memory. States are compared as text, so a value that is left out here could be damaged
    // without being noticed.
    PlayerModel saved;
    saved.Init();
    std::string state = engine::store().getString(UIGameMenuPanel::SignDataPrefs);
    for (int value : {saved.money, saved.shield, saved.nitrogen, saved.gamepass, saved.signin, saved.nowCar})
        state += fmt::format(" {}", value);
    for (bool owned : saved.playercar) state += owned ? " +" : " -";
    return state;
}

/// Tells the state before the action, and then the state after it and the microseconds that it took.
void perform(const Action& action, const std::filesystem::path& folder, const ChildProcess::Tell& tell) {
    Harness game({.runtime = {.dataFolder = folder}});
    game.runtime().store.setInt(save_key::kMoney, kStartingMoney);
    game.launchToMenu();
    const SceneObject& button = action.prepare(game);
    // The parent starts its countdown to the kill on receiving this line, so it has to go out
    // right before the tap. The order of the three lines must match the calls of listen() in
    // kills().
    tell(savedState());
    const Clock::time_point begun = Clock::now();
    game.tap(button);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - begun);
    tell(savedState());
    tell(std::to_string(took.count()));
    // The child never ends by itself, so a kill that comes after the action still meets a running
    // game.
    for (;;) game.frame();
}

// What the first round of an action measured, and how the later kills of it turned out.
struct Outcomes {
    std::string before;
    std::string after;
    int microseconds = 0;
    int absent = 0;
    int whole = 0;
};

}  // namespace

int kills(int count, std::uint64_t seed) {
    std::array<Outcomes, std::size(kActions)> outcomes;
    engine::Random random(seed);
    int broken = 0;
    // The first round of each action runs to its end, and shows what "whole" is.
    for (int round = -std::ssize(outcomes); round < count; ++round) {
        // Rounds start at minus the number of actions. With four, -4 to -1 map to 0 to 3, and
        // round 0 begins again at 0. A count of 10 therefore kills the first two actions three
        // times each and the other two twice.
        const std::size_t index = (round + outcomes.size()) % outcomes.size();
        Outcomes& expected = outcomes[index];
        // Each round has a folder of its own. Being declared before the child, it is removed only
        // after the child is dead.
        const engine::TempFolder folder;
        ChildProcess child([&](const auto& tell) { perform(kActions[index], folder.path(), tell); });
        expected.before = child.listen();
        if (round < 0) {
            expected.after = child.listen();
            expected.microseconds = std::stoi(child.listen());
            // With equal states no kill could show whether the action had been saved.
            if (expected.after == expected.before) engine::fail("the {} saves nothing", kActions[index].name);
            continue;
        }
        // The delay may run to one and a half times the measured length. If the action took 2000
        // microseconds, the kill comes within 3000, so some fall after its usual end.
        std::this_thread::sleep_for(
            std::chrono::microseconds(random.range(0, expected.microseconds * 3 / 2)));
        child.kill();

        // Stands before the store is opened, so that errors logged while it reads the folder are
        // caught too.
        const engine::LogRecorder log;
        // savedState() is not handed a store but asks engine::store(), so this one has to exist
        // before the call.
        const engine::KeyValueStore store(folder.path());
        const std::string found = savedState();
        expected.absent += found == expected.before;
        expected.whole += found == expected.after;
        // A logged error makes the save count as broken even if its state is one of the two
        // expected, so such a kill appears in both tallies.
        if (log.errors.empty() && (found == expected.before || found == expected.after)) continue;
        ++broken;
        fmt::print("a kill during the {} left \"{}\" with {} errors\n", kActions[index].name, found,
                   log.errors.size());
    }
    for (std::size_t index = 0; index < outcomes.size(); ++index) {
        fmt::print("{}: {} whole, {} absent\n", kActions[index].name, outcomes[index].whole,
                   outcomes[index].absent);
    }
    fmt::print("{} kills, {} broken saves\n", count, broken);
    return broken == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace playtest
