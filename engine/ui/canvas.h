// The canvas is the root of the UI, and a UiRect gives an object below it its place and size. Both work in
// canvas units: the screen is scaled so that the design area just fits, and the canvas grows beyond that area
// in one direction to cover the rest. The scale is applied when drawing and hit-testing and is not part of
// any object's pose, so a 3D scene may hang below the canvas undisturbed.
#pragma once

#include <optional>

#include "engine/assets/archive.h"
#include "engine/scene/component.h"
#include "engine/ui/rect.h"

namespace engine {

/// Gives its object a UiRect, if it has none, which always covers the screen.
class Canvas : public Component {
public:
    static constexpr std::string_view kTypeName = "Canvas";
    static constexpr Vec2 kDesignSize{1080, 1920};

    /// The whole screen.
    static Placement placement();

protected:
    void onCreate() override;
};

/// The object's local position moves its pivot away from its anchors, and its local scale works about the
/// pivot. With the default anchors and pivot, the local position leads from the parent's centre to its own.
class UiRect : public Component {
public:
    static constexpr std::string_view kTypeName = "UiRect";

    Vec2 size{0};         ///< Added to the span between the anchors.
    Vec2 anchorMin{0.5};  ///< Fractions of the parent's rectangle, from its bottom left corner.
    Vec2 anchorMax{0.5};
    Vec2 pivot{0.5};  ///< Fractions of this rectangle.
    int order = 0;    ///< Siblings of a higher order lie on top; of equal ones the later child does.

    UiRect() = default;
    explicit UiRect(Vec2 fixedSize) : size(fixedSize) {}

    /// Width and height with the anchors resolved, before the object's scale.
    Vec2 extent() const;

    /// Where the rectangle lies within a parent that lies at `parent`.
    Placement placeIn(const Placement& parent) const;

    void describe(Archive& archive) override { archive(size, anchorMin, anchorMax, pivot, order); }
};

/// Arranges the children of its object in rows, from the top, each row centred. It sets their anchors' point;
/// their sizes stay their own.
class UiGrid : public Component {
public:
    static constexpr std::string_view kTypeName = "UiGrid";

    int columns = 1;
    Vec2 pitch{100};  ///< From the centre of one cell to that of the next.

    /// The cell of child `index` when the grid lies at `grid`.
    Placement cell(const Placement& grid, int index) const;

    void describe(Archive& archive) override;
};

/// Where `object` lies at rest, whatever its motions do. Nothing unless it is a canvas or is joined to one by
/// objects that all have a UiRect.
std::optional<Placement> placementOf(const SceneObject& object);

/// In pixels from the bottom left corner. An object that is no part of the UI is an Error.
Rect screenRect(const SceneObject& object);

}  // namespace engine
