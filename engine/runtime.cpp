/*
 * Ties the services together: a frame polls the network and passes input on first, then runs the
 * scene, then lets audio and the store follow.
 */
#include "engine/runtime.h"

#include "engine/render/components.h"
#include "engine/render/renderer.h"

namespace engine {

void registerEngineComponents() {
    registerAudioComponents();
    registerPhysicsComponents();
    registerRenderComponents();
    registerUiComponents();
}

Runtime::Runtime(const RuntimeSettings& settings)
    : store(settings.dataFolder), resources(settings.contentFolder), audio(settings.audio) {
    registerEngineComponents();
    scene.random = Random(settings.seed);
    scene.screenSize = settings.screenSize;
    // Keeps this object's address, so a Runtime must stay where it was built.
    scene.afterFixedStep = [this] { physics.step(); };
}

void Runtime::runFrame(double realSeconds, std::span<const PointerEvent> pointerEvents) {
    http.poll();
    for (PointerEvent event : pointerEvents) {
        ui.handle(event);
        scene.pointer.push(event);
    }
    scene.runFrame(realSeconds);
    audio.update(realSeconds);
    store.endFrame();
}

void Runtime::draw(Renderer& renderer) {
    // The overlay is kept between calls and would otherwise still hold the last frame's shapes.
    overlay_.clear();
    ui.draw(overlay_);
    renderer.draw(scene, overlay_);
}

void Runtime::setPaused(bool paused) {
    // A repeated call changes nothing, so it does not save again.
    if (std::exchange(paused_, paused) == paused) return;
    scene.setPaused(paused);
    audio.setPaused(paused);
    if (paused) store.save();
}

}  // namespace engine
