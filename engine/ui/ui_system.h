// Joins the canvases to the outside: it tells which touches land on the UI, clicks buttons, and turns what is
// shown into the renderer's overlay. It keeps no layout; everything is placed when it is asked for.
#pragma once

#include <limits>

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
    /// press that `lands` and begins on a button that is `ready` may click it.
    void handle(PointerEvent& event);

    /// Whether a press at `pixel` now would reach what lies there. For a moment after a tap has changed what
    /// lay under it, as by closing a panel, the second tap of a double tap there is the UI's and reaches
    /// nothing: the player has not seen what is there now. A button there must also be `ready`.
    bool lands(Vec2 pixel) const;

    /// Whether a button or an image that takes touches lies at `pixel`, counted from the bottom left corner.
    bool hitTest(Vec2 pixel) const { return touchedAt(pixel) != nullptr; }

    /// The uppermost object that takes a touch at `pixel`, if any.
    SceneObject* touchedAt(Vec2 pixel) const;

    /// Adds all that the canvases show, from the back to the front.
    void draw(Overlay& overlay);

private:
    /// Where the pointer was last let go, and what it found there.
    struct Release {
        Vec2 position{0};
        Handle<SceneObject> touched;
        bool onUi = false;
        double at = -std::numeric_limits<double>::infinity();  ///< Unscaled seconds.
    };

    /// Whether `pixel` is near where the pointer was let go, and what lay there has changed in the settling
    /// time since.
    bool changedUnderRelease(Vec2 pixel) const;

    /// `lands`, with the button found at `pixel`, if any.
    bool reaches(Vec2 pixel, const Button* button) const;

    Release lastRelease_;
    Handle<Button> held_;
    bool onHeld_ = false;  ///< The pointer has not left the held button.
    Ref<Font> defaultFont_;
};

}  // namespace engine
