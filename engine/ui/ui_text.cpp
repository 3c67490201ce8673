/*
 * Draws a line of text as one textured rectangle. paint finds the wanted size in pixels, lets
 * refresh repaint the cached picture if an input has changed, then aligns it and hands it to the
 * painter.
 */
#include "engine/ui/ui_text.h"

#include "engine/render/font_painter.h"
#include "engine/ui/ui_painter.h"

namespace engine {

void UiText::refresh(const Font& face, float pixelsPerEm, float room) const {
    // Sizes come out of a chain of scales, whose rounding differs from frame to frame during a motion.
    constexpr float kSameSize = 0.05f;
    if (picture_.text == text && picture_.style == style &&
        std::abs(picture_.pixelsPerEm - pixelsPerEm) < kSameSize &&
        std::abs(picture_.room - room) < kSameSize) {
        return;
    }
    // This also clears the texture, so text that gives an empty image draws nothing and is not
    // painted again each frame.
    picture_ = {text, pixelsPerEm, room, style};
    const float ems = measureText(face, text, style);
    // A line of 10 ems at 45 pixels each needs 450; in a room of 300 it is painted at 30.
    if (room > 0 && ems * pixelsPerEm > room) pixelsPerEm = room / ems;
    PaintedText painted = paintText(face, text, pixelsPerEm, style);
    if (painted.image.pixels.empty()) return;
    picture_.size = {painted.image.width, painted.image.height};
    picture_.corner = {-painted.start.x, painted.start.y - picture_.size.y};
    picture_.width = painted.width;
    picture_.texture = share(Texture(std::move(painted.image), Texture::Wrap::Clamp, false));
}

void UiText::paint(UiPainter& painter) const {
    const Placement& place = painter.placement;
    if (text.empty() || !painter.shows(color) || !(painter.zoom > 0) || !(size * place.scale.y > 0)) return;
    const Vec2 scale = place.scale / painter.zoom;
    refresh(font ? *font : painter.defaultFont(), size * scale.y, place.size.x * scale.x);
    if (!picture_.texture) return;

    const float slack = place.size.x * scale.x - picture_.width;
    const float shift = align == Align::Left ? -slack / 2 : align == Align::Right ? slack / 2 : 0;
    Vec2 corner = (Vec2(shift - picture_.width / 2, 0) + picture_.corner) * painter.zoom;
    // At rest each pixel of the picture falls on one of the screen.
    if (painter.zoom == 1) corner = glm::round(place.centre + corner) - place.centre;
    painter.addRect(picture_.texture, {corner, corner + picture_.size * painter.zoom}, {Vec2(0), Vec2(1)},
                    color);
}

}  // namespace engine
