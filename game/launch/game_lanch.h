// The component through which the engine enters the game. Its creation starts everything else: the loading
// screen, the publisher SDK and the bundle loader. It also plays the UI's sounds.
#pragma once

#include "engine/audio/audio_source.h"
#include "game/data/scene_singleton.h"

namespace game {

/// Lets templates that hold the game's or the SDK's components be read from bundles.
void registerComponents();

/// Places the one scene, from the built-in resources, and with that starts the game.
void openScene();

class GameLanch : public SceneSingleton<GameLanch> {
public:
    static constexpr std::string_view kTypeName = "GameLanch";

    engine::Handle<engine::SceneObject> Loading;
    static inline engine::Handle<engine::AudioSource> AudioUI;
    static inline bool PlayeAsource = false;  ///< Asks the race camera, once, to start the music again.

    void LoadingGame();

    /// The click and the purchase sound. Neither starts while one is playing or the music is switched off.
    static void AudioPlayUI();
    static void AudioBuyUI();

private:
    void onCreate() override;
    void onFrame() override;
};

}  // namespace game
