/*
 * Takes the pictures for the cells in which cars, wheels and paints are chosen. One studio
 * photographs them all in turn, and each list is filled in index order, so a picture's place is
 * its model, style or paint number. `carOnShow` also serves as a way to get a car's body dressed
 * in a given wheel style and paint.
 */
#include <algorithm>

#include "content/cars/cars.h"
#include "content/cars/showroom.h"
#include "content/cars/studio.h"
#include "content/cars/wheels.h"
#include "content/kit/shapes.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/layout.h"

namespace content {
namespace {

using engine::Template;
using engine::Vec3;
namespace layout = game::car_layout;

constexpr Framing kCarFraming{{236, 168}, {0, 0.47f, 0}, {0.54f, 0.28f, -0.78f}, 3.75f};
constexpr float kCellShadow = 0.88f;  ///< The whole shadow would run off the picture.
constexpr Framing kWheelFraming{{164, 164}, Vec3(0), {0.3f, 0.12f, -1}, 0.95f};
constexpr Framing kPaintFraming{{140, 168}, {0, 0.32f, 0}, {0, 0.3f, -1}, 2.9f};

/// The wheel style and the paint that each model wears in its cell.
constexpr std::array<std::pair<int, int>, game::kCarModelCount> kOutfits{
    {{0, 0}, {2, 3}, {3, 1}, {1, 6}, {5, 4}, {6, 10}, {9, 0}}};

// The styles are counted in child order. A number out of range hides them all.
void showOnly(Template& styles, int shown) {
    int style = 0;
    for (Template& rim : styles.children) rim.active = style++ == shown;
}

Template wheelOnShow(int style) {
    Template wheel = wheelStyles();
    showOnly(wheel, style);
    // A quarter turn brings the outer face, which lies along the right axis, round to the z axis,
    // where the framing looks from.
    wheel.pose.rotation = engine::rotationAbout(engine::kUp, 90);
    return wheel;
}

/// A drop of the paint.
Template paintOnShow(int index) {
    constexpr int kBands = 32;
    std::vector<Ring> rings;
    for (int band = 0; band <= kBands; ++band) {
        const float turns = 0.5f * float(band) / kBands;
        const Vec3 arc = aroundY(turns);
        // Zero on the lower half, which stays a plain ball. The cube keeps the change near the
        // top: at x = -0.5 it is 0.125 and narrows the ring by 7.5 percent, while at x = -1 the
        // tip rises from 1 to 1.7.
        const float tip = std::pow(std::max(-arc.x, 0.0f), 3.0f);
        // The last radius is set to exactly zero, because rounding could otherwise leave a
        // pinhole.
        rings.push_back({band == kBands ? 0 : arc.z * (1 - 0.6f * tip), -arc.x + 0.7f * tip});
    }
    MeshBuilder mesh;
    addLathe(mesh, rings, 48);
    Template drop("drop");
    auto& renderer = drop.add<engine::MeshRenderer>();
    renderer.mesh = mesh.build();
    renderer.material = paint(index);
    return drop;
}

}  // namespace

Template carOnShow(int model, int wheelStyle, int paintIndex) {
    // Only the body is kept; the rigid body, the hull and the sounds stay behind with the car.
    Template body = std::move(carTemplate(model).children.front());
    const auto child = [&](int index) -> Template& { return *std::next(body.children.begin(), index); };
    // Relies on `fitWheels`, which leaves the styles as the first child of each group.
    for (Template& group : child(layout::kWheelGroups).children) showOnly(group.children.front(), wheelStyle);
    child(layout::kPaint).get<engine::MeshRenderer>().material = paint(paintIndex);
    return body;
}

CellPictures cellPictures() {
    Studio studio;
    CellPictures pictures;
    for (int model = 0; model < game::kCarModelCount; ++model) {
        Template car = carOnShow(model, kOutfits[model].first, kOutfits[model].second);
        car.pose.rotation = engine::rotationAbout(engine::kUp, 180);
        // Found by the name that `shadow` in cars.cpp gives it, with no check, so the two must
        // change together.
        std::ranges::find(car.children, "shadow", &Template::name)->pose.scale *= kCellShadow;
        pictures.cars.push_back(studio.photograph(car, kCarFraming));
    }
    for (int style = 0; style < game::kWheelStyleCount; ++style) {
        pictures.wheels.push_back(studio.photograph(wheelOnShow(style), kWheelFraming));
    }
    for (int index = 0; index < game::kPaintCount; ++index) {
        pictures.paints.push_back(studio.photograph(paintOnShow(index), kPaintFraming));
    }
    return pictures;
}

}  // namespace content
