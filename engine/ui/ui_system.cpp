/*
 * Finds what lies under a touch, clicks buttons and paints the canvases. Hit-testing and painting
 * both walk down from a canvas and place each child in its parent with `placeIn`. The first goes
 * from front to back by the places at rest, the second from back to front with motions and presses
 * added. `handle` keeps the held button and the last release between events: the release decides
 * whether a following press counts, and `draw` shows the held button pushed in.
 */
#include "engine/ui/ui_system.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_motion.h"
#include "engine/ui/ui_painter.h"
#include "engine/ui/ui_tab.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

constexpr float kHeldScale = 0.94f;
/// How far from the first tap of a double tap the second may land, in canvas units: a fingertip's width.
constexpr float kDoubleTapReach = 80;
constexpr Color kHeldTint{0.84f, 0.84f, 0.88f, 1};

template <class T>
T* runningOn(const SceneObject& object) {
    T* component = object.tryGet<T>();
    return component && component->running() ? component : nullptr;
}

/// The rectangles of the shown children, from the back to the front.
std::vector<const UiRect*> layersOf(const SceneObject& object) {
    std::vector<const UiRect*> layers;
    for (const auto& child : object.children()) {
        if (const auto* rect = child->activeSelf() ? child->tryGet<UiRect>() : nullptr)
            layers.push_back(rect);
    }
    // The sort must be stable, or children of equal order could change places.
    std::ranges::stable_sort(layers, {}, &UiRect::order);
    return layers;
}

// Children are asked before the object itself, since they are painted over it, and even if the
// pixel misses the object, so a child that sticks out can still be touched. An object that takes
// no touches lets the search go on to what lies behind.
SceneObject* uppermostAt(SceneObject& object, const Placement& placement, Vec2 pixel) {
    const std::vector<const UiRect*> layers = layersOf(object);
    for (const UiRect* rect : layers | std::views::reverse) {
        if (SceneObject* found = uppermostAt(rect->object(), rect->placeIn(placement), pixel)) return found;
    }
    if (!placement.onScreen().contains(pixel)) return nullptr;
    const auto* image = runningOn<UiImage>(object);
    return runningOn<Button>(object) || (image && image->takesTouches) ? &object : nullptr;
}

void zoom(UiPainter& painter, float factor) {
    painter.placement.scale *= factor;
    painter.zoom *= factor;
}

// The painter is taken by value, so what motions and presses change reaches the children but not
// the siblings.
void paintTree(const SceneObject& object, UiPainter painter, const SceneObject* sunk) {
    // A turn is not handed down to children.
    painter.degrees = 0;
    for (const Handle<UiMotion>& motion : object.getAll<UiMotion>()) {
        if (!motion->running()) continue;
        const UiMotion::Effect effect = motion->effect();
        // The motions add up in order, so the zoom of an earlier one also stretches the offset of
        // a later one.
        painter.placement.centre += effect.offset * painter.placement.scale;
        painter.tint.a *= effect.opacity;
        painter.degrees += effect.degrees;
        zoom(painter, effect.scale);
    }
    if (&object == sunk) {
        zoom(painter, kHeldScale);
        painter.tint *= kHeldTint;
    }
    // The whole subtree can be left out, since opacity only falls further down.
    if (!painter.shows(Color(1))) return;

    guarded(object, [&] {
        if (const auto* image = runningOn<UiImage>(object)) image->paint(painter);
        if (const auto* text = runningOn<UiText>(object)) text->paint(painter);
    });
    // Kept apart because the loop overwrites the painter's placement for each child.
    const Placement parent = painter.placement;
    for (const UiRect* rect : layersOf(object)) {
        painter.placement = rect->placeIn(parent);
        paintTree(rect->object(), painter, sunk);
    }
}

}  // namespace

void registerUiComponents() {
    registerComponent<Canvas, UiRect, UiGrid, UiImage, UiText, Button, UiTab, UiMotion>();
}

SceneObject* UiSystem::touchedAt(Vec2 pixel) const {
    SceneObject* touched = nullptr;
    // The last canvas with a hit wins, as `draw` paints them in the same order and the last lies
    // on top.
    for (Canvas& canvas : scene().running<Canvas>()) {
        if (SceneObject* found = uppermostAt(canvas.object(), Canvas::placement(), pixel)) touched = found;
    }
    return touched;
}

bool UiSystem::changedUnderRelease(Vec2 pixel) const {
    // Before the first release `at` is minus infinity, so the difference is infinite and nothing
    // counts as changed.
    if (scene().clock.unscaledTime() - lastRelease_.at >= Button::kSettleSeconds) return false;
    if (glm::distance(pixel, lastRelease_.position) > kDoubleTapReach * Canvas::placement().scale.x)
        return false;
    // The old position is tested again, not `pixel`, as the question is what the first tap
    // changed. After a release on the UI a different object there is a change; after one beside
    // it, any object is.
    const SceneObject* there = touchedAt(lastRelease_.position);
    return lastRelease_.onUi ? there != lastRelease_.touched.get() : there != nullptr;
}

bool UiSystem::lands(Vec2 pixel) const {
    const SceneObject* touched = touchedAt(pixel);
    return reaches(pixel, touched ? runningOn<Button>(*touched) : nullptr);
}

bool UiSystem::reaches(Vec2 pixel, const Button* button) const {
    // Without a button only the double tap rule applies.
    return !changedUnderRelease(pixel) && (!button || button->ready());
}

void UiSystem::handle(PointerEvent& event) {
    SceneObject* touched = touchedAt(event.position);
    Button* button = touched ? runningOn<Button>(*touched) : nullptr;
    event.overUi = touched != nullptr;
    if (event.kind == PointerEvent::Kind::Press) {
        const bool reached = reaches(event.position, button);
        // A press that reaches nothing is still the UI's, so that it cannot start the game beneath. Nor does
        // it click when it is let go later, once all has settled.
        event.overUi = event.overUi || !reached;
        // A press that is refused also drops whatever was held before.
        held_ = reached ? button : nullptr;
    }
    // Worked out anew at each event, so sliding off a held button releases its look and sliding
    // back sinks it again.
    onHeld_ = button && button == held_.get();
    if (event.kind != PointerEvent::Kind::Release) return;
    // Recorded before the click, since a listener may change what lies there, and
    // `changedUnderRelease` compares with the state before that.
    lastRelease_ = {event.position, touched, touched != nullptr, scene().clock.unscaledTime()};
    held_ = {};
    // The held state is cleared first, so the listeners run with no button held.
    if (std::exchange(onHeld_, false)) button->click();
}

void UiSystem::draw(Overlay& overlay) {
    const SceneObject* sunk = onHeld_ && held_ && held_->sinks ? &held_->object() : nullptr;
    UiPainter painter(overlay, defaultFont_);
    painter.placement = Canvas::placement();
    for (const Canvas& canvas : scene().running<Canvas>()) paintTree(canvas.object(), painter, sunk);
}

}  // namespace engine
