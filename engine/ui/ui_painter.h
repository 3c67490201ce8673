// What an image or a text is painted with: where its object is drawn this frame, and how faded and turned.
#pragma once

#include "engine/render/font.h"
#include "engine/render/overlay.h"
#include "engine/ui/rect.h"

namespace engine {

class UiPainter {
public:
    /// Pixels from the object's centre before it is turned, and the place in the texture.
    struct Corner {
        Vec2 offset;
        Vec2 uv;
    };

    Placement placement;  ///< As drawn, with motions and presses.
    float zoom = 1;       ///< The part of the placement's scale that comes from those.
    Color tint{1};
    float degrees = 0;  ///< Clockwise.

    UiPainter(Overlay& overlay, Ref<Font>& defaultFont) : overlay_(overlay), defaultFont_(defaultFont) {}

    const Font& defaultFont();

    /// Whether anything in that colour would be seen.
    bool shows(Color color) const { return toPixel(color * tint).a > 0; }

    /// `area` is in pixels from the object's centre; `uv` is y up, like it.
    void addRect(const Ref<Texture>& texture, const Rect& area, const Rect& uv, Color color);
    void addTriangle(const Ref<Texture>& texture, const std::array<Corner, 3>& corners, Color color);

    /// The object is about to be painted all over with something opaque. If it spans the screen, all that
    /// lies beneath it is dropped, the cameras too.
    void hideBeneath();

private:
    OverlayVertex vertex(const Corner& corner, Color color) const;

    Overlay& overlay_;
    Ref<Font>& defaultFont_;
};

}  // namespace engine
