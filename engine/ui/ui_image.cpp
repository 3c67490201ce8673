/*
 * Paints an image as a single rectangle, as nine slices if its sprite has a border, or as a fan of
 * triangles for a clockwise fill. `paint` chooses among these and works in pixels from the
 * object's centre; the painter adds position, turning and tint.
 */
#include "engine/ui/ui_image.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_painter.h"

namespace engine {
namespace {

/// The edges of the three slices along one axis, from `start` over `length`. Borders that do not fit shrink.
std::array<float, 4> sliceEdges(float start, float length, float low, float high) {
    // Borders of 30 and 30 over a length of 40 shrink to 20 each, so the middle slice is empty and
    // the edges never cross.
    const float shrink = low + high > length ? length / (low + high) : 1;
    return {start, start + low * shrink, start + length - high * shrink, start + length};
}

void paintSliced(UiPainter& painter, const Sprite& sprite, const Rect& area, Color color) {
    // A mirrored object has a negative scale, but border widths must stay positive.
    const Vec2 scale = glm::abs(painter.placement.scale);
    const Vec4 pixels = sprite.border * Vec4(scale, scale);
    // The same borders as fractions of the sprite, for the texture; the lower limit of 1 avoids a
    // division by zero.
    const Vec4 parts = sprite.border / glm::max(Vec4(sprite.size, sprite.size), 1.0f);
    const auto x = sliceEdges(area.min.x, area.size().x, pixels.x, pixels.z);
    const auto y = sliceEdges(area.min.y, area.size().y, pixels.y, pixels.w);
    const auto u = sliceEdges(0, 1, parts.x, parts.z);
    const auto v = sliceEdges(0, 1, parts.y, parts.w);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            painter.addRect(sprite.texture(), {{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                            {{u[column], v[row]}, {u[column + 1], v[row + 1]}}, color);
        }
    }
}

/// A fan from the centre to the rectangle's rim, with a spoke to each corner that the arc passes.
void paintSector(UiPainter& painter, const Ref<Texture>& texture, Vec2 size, float from, float to,
                 Color color) {
    const auto onRim = [size](float degrees) {
        const Vec2 direction{std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
        // Dividing by twice the larger component stretches the direction until it meets a unit
        // square's rim: 45 degrees leads to (0.5, 0.5), its corner.
        const Vec2 part = direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y)));
        return UiPainter::Corner{part * size, part + 0.5f};
    };
    // Corners lie at 45 degrees and every 90 after. From 100 the first is 45 + 90 * ceil(55 / 90)
    // = 135; a sector from 100 to 200 is thus split at 135 only.
    for (float corner = 45 + 90 * std::ceil((from - 45) / 90); from < to; corner += 90) {
        const float next = std::min(corner, to);
        painter.addTriangle(texture, {{{Vec2(0), Vec2(0.5f)}, onRim(from), onRim(next)}}, color);
        from = next;
    }
}

}  // namespace

void UiImage::setNativeSize() {
    if (!sprite) return;
    auto& rect = object().get<UiRect>();
    // Joined anchors span nothing, so `size` alone becomes the extent.
    rect.anchorMax = rect.anchorMin;
    rect.size = sprite->size;
}

void UiImage::paint(UiPainter& painter) const {
    const float amount = fill == Fill::Whole ? 1 : std::min(fillAmount, 1.0f);
    // The negated test also turns away an amount that is not a number.
    if (!(amount > 0) || !painter.shows(color)) return;

    static const Sprite kPlain;
    const Sprite& shown = sprite ? *sprite : kPlain;
    Rect area = Rect::around(Vec2(0), painter.placement.onScreen().size());
    if (fill == Fill::Clockwise) {
        paintSector(painter, shown.texture(), area.size(), arcStart, arcStart + arcSweep * amount, color);
        return;
    }
    // This has to come before the image adds its own shapes, because it may clear the overlay. A
    // partial fill or a faded tint leaves something beneath visible.
    if (amount == 1 && (color * painter.tint).a >= 1 && shown.opaque()) painter.hideBeneath();
    area.max.x = glm::mix(area.min.x, area.max.x, amount);
    if (shown.border == Vec4(0)) {
        painter.addRect(shown.texture(), area, {{0, 0}, {amount, 1}}, color);
    } else {
        paintSliced(painter, shown, area, color);
    }
}

void UiImage::describe(Archive& archive) {
    archive(sprite, color, fill, fillAmount, arcStart, arcSweep, takesTouches);
    archive.require(std::abs(arcStart) <= 360 && arcSweep >= 0 && arcSweep <= 360, "an arc is beyond a turn");
}

}  // namespace engine
