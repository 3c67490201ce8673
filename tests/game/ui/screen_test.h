// The fixture of the screens' tests: the whole game, worked through the pointer, with an advert agent that
// shows nothing, notes what it is asked for, and leaves each video running until the test ends it.
#pragma once

#include "engine/ui/ui_text.h"
#include "game/data/data_assets.h"
#include "game/data/player_model.h"
#include "game/ui/garage_panel.h"
#include "game/ui/menu_panel.h"
#include "game/ui/race_panel.h"
#include "tests/game/game_test.h"

namespace game {

struct ScreenTest : GameTest {
    /// Money, shields and nitro.
    using Purse = std::array<int, 3>;

    static constexpr int kNoPopup = -1;

    std::vector<std::string> adverts;
    std::vector<std::string> launchAdverts;  ///< Those that the launch asked for, up to the menu.

    /// To the menu. `switches` are members of the SDK's configuration.
    void launch(std::string_view switches = "");

    void endVideo(bool watched);

    /// Saved, as opposed to only shown.
    Purse saved();

    /// The newest popup since the last call.
    int takePopup();

    std::string text(std::string_view name) { return findWidget<engine::UiText>(name).text; }
    engine::SceneObject& menu() { return game.screen<UIGameMenuPanel>(); }
    engine::SceneObject& garage() { return game.screen<GarageingPanel>(); }
    engine::SceneObject& racePanel() { return game.screen<UIPlayeGameingPanel>(); }
    engine::SceneObject& settings() { return menu().child(menu_layout::kSettingsPanel); }
    engine::SceneObject& signin() { return menu().child(menu_layout::kSigninPanel); }
    engine::SceneObject& rewards() { return menu().child(menu_layout::kRewardPanel); }

    void passDays(int days) { game.runtime().wallClock.advance(std::chrono::days(days)); }

    /// Touches the road and lets go.
    void startRace();

    /// Stops the player's car and has the race end for the panel as if it had come in at `rank`.
    void finishAs(int rank);

    /// The same, up to the result; returns the reward that it shows.
    int showResult(int rank);
};

}  // namespace game
