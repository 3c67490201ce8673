// Joins the canvases to the outside: it tells which touches land on the UI, clicks buttons, and turns what is
// shown into the renderer's overlay. It keeps no layout; everything is placed when it is asked for.
#pragma once

#include "engine/core/service.h"
#include "engine/render/font.h"
#include "engine/scene/pointer.h"
#include "engine/ui/button.h"

namespace engine {

class Overlay;

/// Lets templates that hold UI components be read from bundles.
void registerUiComponents();

class UiSystem : public Service<UiSystem> {
public:
    /// For each event in order, before the frame's callbacks: stamps `overUi`, then runs any click. Only a
    /// press that begins on a button that is `ready` may click it.
    void handle(PointerEvent& event);

    /// Whether a button or an image that takes touches lies at `pixel`, counted from the bottom left corner.
    bool hitTest(Vec2 pixel) const { return touchedAt(pixel) != nullptr; }

    /// The uppermost object that takes a touch at `pixel`, if any.
    SceneObject* touchedAt(Vec2 pixel) const;

    /// Adds all that the canvases show, from the back to the front.
    void draw(Overlay& overlay);

private:
    Handle<Button> held_;
    bool onHeld_ = false;  ///< The pointer has not left the held button.
    Ref<Font> defaultFont_;
};

}  // namespace engine
