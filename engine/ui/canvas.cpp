/*
 * Works out where UI objects lie, by recursion: `placementOf` climbs the parents until it meets a
 * canvas, and on the way back each UiRect places itself in its parent's result with `placeIn`. If
 * the parent holds a UiGrid, the child is laid out in its cell instead of the whole parent. No
 * placement is stored, so a result follows the current fields and poses.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/scene.h"

namespace engine {
namespace {

/// What the rectangle of `object` is laid out in: its parent, or its cell if that is a grid.
Placement roomFor(const SceneObject& object, const Placement& parent) {
    // The object must have a parent here; `placementOf` makes sure of that before it calls
    // `placeIn`.
    const auto* grid = object.parent()->tryGet<UiGrid>();
    if (!grid) return parent;
    const auto siblings = object.parent()->children();
    // The index counts hidden children too, so they keep their cells.
    const auto place = std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get);
    return grid->cell(parent, static_cast<int>(place - siblings.begin()));
}

}  // namespace

Placement Canvas::placement() {
    const Vec2 screen = glm::max(scene().screenSize, 1);
    // The smaller ratio wins: a screen of 1080 by 2400 gives min(1, 1.25) = 1, and the canvas
    // becomes 1080 by 2400 units.
    const float scale = std::min(screen.x / kDesignSize.x, screen.y / kDesignSize.y);
    return {screen / 2.0f, screen / scale, Vec2(scale)};
}

void Canvas::onCreate() {
    if (!object().tryGet<UiRect>()) object().add<UiRect>();
}

Vec2 UiRect::extent() const {
    const std::optional<Placement> placed = placementOf(object());
    return placed ? placed->size : size;
}

Placement UiRect::placeIn(const Placement& parent) const {
    const Placement room = roomFor(object(), parent);
    const Vec2 scale = object().localScale();
    // In a room 1000 wide, anchors at 0 and 1 with a size of -40 give a width of 960.
    const Vec2 resolved = room.size * (anchorMax - anchorMin) + size;
    const Vec2 anchor = room.size * (glm::mix(anchorMin, anchorMax, pivot) - 0.5f);
    const Vec2 centre = anchor + Vec2(object().localPosition()) + (0.5f - pivot) * resolved * scale;
    return {room.centre + centre * room.scale, resolved, room.scale * scale};
}

Placement UiGrid::cell(const Placement& grid, int index) const {
    const int row = index / columns;
    // The last row may be short: with 5 children in 3 columns, row 1 holds 2, centred at -0.5 and
    // 0.5 times the pitch.
    const int inRow = std::min(columns, object().childCount() - row * columns);
    const Vec2 centre{(static_cast<float>(index % columns) - static_cast<float>(inRow - 1) / 2) * pitch.x,
                      grid.size.y / 2 - (static_cast<float>(row) + 0.5f) * pitch.y};
    return {grid.centre + centre * grid.scale, pitch, grid.scale};
}

void UiGrid::describe(Archive& archive) {
    archive(columns, pitch);
    archive.require(columns > 0, "a grid needs a column");
}

std::optional<Placement> placementOf(const SceneObject& object) {
    if (object.tryGet<Canvas>()) return Canvas::placement();
    const auto* rect = object.tryGet<UiRect>();
    const std::optional<Placement> parent =
        rect && object.parent() ? placementOf(*object.parent()) : std::nullopt;
    return parent ? std::optional(rect->placeIn(*parent)) : std::nullopt;
}

Rect screenRect(const SceneObject& object) {
    const std::optional<Placement> placed = placementOf(object);
    if (!placed) fail("\"{}\" is no part of the UI", object.path());
    return placed->onScreen();
}

}  // namespace engine
