/*
 * Turns shapes given around an object's centre into overlay vertices. Rectangles and triangles
 * both go through `vertex`, which applies turning, position and tint in one place.
 */
#include "engine/ui/ui_painter.h"

#include "engine/assets/resources.h"
#include "engine/scene/scene.h"

namespace engine {

const Font& UiPainter::defaultFont() {
    // The member refers to the caller's font, so one load serves later painters as well.
    if (!defaultFont_) defaultFont_ = Resources::current().load<Font>(kDefaultFont);
    return *defaultFont_;
}

OverlayVertex UiPainter::vertex(const Corner& corner, Color color) const {
    const float sine = std::sin(glm::radians(degrees));
    const float cosine = std::cos(glm::radians(degrees));
    // Clockwise with y up: at 90 degrees the offset (0, 1) becomes (1, 0).
    const Vec2 turned = cosine * corner.offset + sine * Vec2(corner.offset.y, -corner.offset.x);
    return {placement.centre + turned, {corner.uv.x, 1 - corner.uv.y}, toPixel(color * tint)};
}

void UiPainter::addRect(const Ref<Texture>& texture, const Rect& area, const Rect& uv, Color color) {
    // An area turned inside out is dropped like an empty one.
    if (area.size().x <= 0 || area.size().y <= 0) return;
    const auto at = [&](Vec2 part) {
        return vertex({glm::mix(area.min, area.max, part), glm::mix(uv.min, uv.max, part)}, color);
    };
    overlay_.addQuad(texture, {at({0, 0}), at({1, 0}), at({1, 1}), at({0, 1})});
}

void UiPainter::addTriangle(const Ref<Texture>& texture, const std::array<Corner, 3>& corners, Color color) {
    overlay_.addTriangles(
        texture, std::array{vertex(corners[0], color), vertex(corners[1], color), vertex(corners[2], color)});
}

void UiPainter::hideBeneath() {
    const Rect area = placement.onScreen();
    // The centres of the two opposite corner pixels are tested, so an edge that is off by a
    // fraction of a pixel still counts as covering: 1080 pixels are tested at 0.5 and 1079.5. A
    // turned object is never taken to cover the screen.
    if (degrees != 0 || !area.contains(Vec2(0.5f)) || !area.contains(Vec2(scene().screenSize) - 0.5f)) return;
    overlay_.clear();
    overlay_.coversScreen = true;
}

}  // namespace engine
