// Builds the race world inside the one scene: the menu, the level's map, the six cars on the grid and the
// race camera. Leaving the garage or a race tears it down, and a new loading bar has it built again.
#pragma once

#include <vector>

#include "game/data/scene_singleton.h"

namespace game {

class Game : public SceneSingleton<Game> {
public:
    static constexpr std::string_view kTypeName = "Game";

    std::vector<engine::Handle<engine::SceneObject>>
        Map_origin;  ///< The start slots; the first is the player's.
    engine::Handle<engine::SceneObject> Playercar;

    void GameStart() { EnterGameScene(); }
    void EnterGameScene();

    /// Puts a fresh player's car on its slot. `car` counts only when it replaces a live one; otherwise the
    /// saved choice does.
    void CarShow_T(int car, int car_t, int car_m);

    /// The map and the cars go at once, so that the next world cannot find them.
    static void tearDownWorld();

    /// Shows a loading bar, which builds the next world.
    static void showLoading();

    /// The instance of the level's map.
    static engine::SceneObject& map();

private:
    void placeRival(const engine::SceneObject& slot);
};

}  // namespace game
