// Runs the real game on a simulated clock, for `playtest` and the tests, and acts on it as a player does:
// through the pointer. The game keeps its state in statics, which a harness finds fresh and leaves fresh, so
// a process may run one harness after another (never two at once).
//
//     Harness game;
//     game.launchToMenu();
//     game.tap("Garage");
#pragma once

#include <functional>
#include <optional>

#include "engine/core/temp_folder.h"
#include "engine/platform/offscreen.h"
#include "engine/render/renderer.h"
#include "engine/runtime.h"
#include "game/launch/static_state.h"

namespace playtest {

struct HarnessSettings {
    engine::RuntimeSettings runtime;  ///< With no data folder, the save is a temporary one.
    double framesPerSecond = 60;
};

class Harness {
public:
    /// Nothing of the game runs before `launch`, so the save and the SDK's settings can still be prepared.
    explicit Harness(HarnessSettings settings = {});

    engine::Runtime& runtime() { return runtime_; }
    engine::Scene& scene() { return runtime_.scene; }
    double frameSeconds() const { return frameSeconds_; }

    /// Simulated seconds since the start, whatever the time scale.
    double seconds() const { return seconds_; }

    /// Presets the save.
    void setLevel(int level);
    void giveCar(int model);

    void launch();
    void launchToMenu();

    /// Runs until the loading screen has gone; one that stays is an Error.
    void finishLoading();

    void frame();
    void run(double seconds);

    /// Whether `condition` came to hold within that many seconds.
    bool runUntil(const std::function<bool()>& condition, double seconds);

    std::function<void()> afterStep;  ///< Sees every fixed step once physics has had its say.
    /// Once the player, or whatever drives the game, has had its say, as the game's own work begins.
    std::function<void()> beforeFrame;
    std::function<void()> afterFrame;

    // Pointer events, in pixels from the bottom left corner, which the next frame receives.
    void press(engine::Vec2 position);
    void moveTo(engine::Vec2 position);
    void release();
    bool pointerDown() const { return down_; }

    /// Presses and releases over the middle of a UI object, once a press there lands, and runs the frames
    /// that takes. One that does not come to rest is an Error.
    void tap(const engine::SceneObject& object);
    void tap(std::string_view name) { tap(scene().find(name)); }

    /// The object of the screen that `Panel` drives; if none is open, that is an Error.
    template <class Panel>
    engine::SceneObject& screen() {
        return engine::at(scene().running<Panel>(), 0).object();
    }

    /// A place that none of the menu's or the race's buttons covers.
    engine::Vec2 openRoad();

    void resize(glm::ivec2 size) { scene().screenSize = size; }

    /// Draws the current state off screen. Nothing is drawn unless this is called.
    engine::Image screenshot();

private:
    engine::RuntimeSettings withDataFolder(engine::RuntimeSettings settings);

    game::FreshStaticState freshState_;  ///< First, so that it resets again once the runtime has gone.
    std::optional<engine::TempFolder> temporarySave_;
    engine::Runtime runtime_;
    std::optional<engine::Offscreen> surface_;
    std::optional<engine::Renderer> renderer_;
    std::vector<engine::PointerEvent> events_;
    engine::Vec2 pointer_{0};
    bool down_ = false;
    double frameSeconds_;
    double seconds_ = 0;
};

}  // namespace playtest
