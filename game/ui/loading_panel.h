// The loading bar. It fills in five seconds, holds at 0.8 until the bundles are loaded, has the world built
// there, and removes its screen when it is full.
#pragma once

#include "engine/ui/ui_image.h"

namespace game {

class UILoadIngPanel : public engine::Component {
public:
    engine::Handle<engine::UiImage> Gameloading;
    float Loading = 0;
    bool PlayeGame = false;  ///< The world is still to be built.

private:
    void onStart() override;
    void onFrame() override { loading(); }
    void loading();
};

}  // namespace game
