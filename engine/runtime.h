// The running engine: it owns the services and takes them through a frame in the right order. It knows
// nothing of windows, so the same game runs on the screen, off it, or with no graphics at all.
#pragma once

#include <filesystem>
#include <span>

#include "engine/assets/resources.h"
#include "engine/audio/audio.h"
#include "engine/physics/physics.h"
#include "engine/platform/http_client.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/wall_clock.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"

namespace engine {

class Renderer;

struct RuntimeSettings {
    std::filesystem::path contentFolder = Resources::shippedFolder();
    std::filesystem::path dataFolder;
    AudioOutput audio = AudioOutput::None;
    std::uint64_t seed = 1;
    glm::ivec2 screenSize{540, 960};
};

class Runtime {
public:
    WallClock wallClock;
    KeyValueStore store;
    HttpClient http;
    Resources resources;
    Audio audio;
    Physics physics;
    UiSystem ui;
    Scene scene;  ///< Last, so that its components still find the other services while they are destroyed.

    explicit Runtime(const RuntimeSettings& settings);

    void runFrame(double realSeconds, std::span<const PointerEvent> pointerEvents = {});
    void draw(Renderer& renderer);

    /// Pausing also makes the save durable. Run no frames while paused.
    void setPaused(bool paused);

private:
    Overlay overlay_;
    bool paused_ = false;
};

/// Lets templates that hold any of the engine's components be read from bundles.
void registerEngineComponents();

}  // namespace engine
