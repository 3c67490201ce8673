/*
 * Builds the car templates, the blasts, a small test hull and the garage pictures, and checks them
 * against what the game relies on. Parts are reached by the child indices of the game's layout, so
 * a part that is moved or missing fails here. Two helpers do the walking: one takes a single child
 * by index, the other gathers components from the visible tree. The remaining tests set limits on
 * time, triangles, projected area and likeness between pictures.
 */
#include "content/cars/cars.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "content/cars/body/outline.h"
#include "content/cars/showroom.h"
#include "engine/render/components.h"
#include "game/data/layout.h"

namespace content {
namespace {

using engine::MeshRenderer;
using engine::ParticleSystem;
using engine::Template;
using engine::Vec3;
namespace layout = game::car_layout;

Template& child(Template& parent, int index) {
    // Without this check, an index past the end would step beyond the list; the error names the
    // parent instead.
    if (index >= std::ssize(parent.children)) engine::fail("{} has no child {}", parent.name, index);
    return *std::next(parent.children.begin(), index);
}

/// The components of one kind on `object` and on all that is shown below it.
template <class T>
std::vector<const T*> shownBelow(const Template& object) {
    // The pointers lead into the template, which must outlive them. The active flag of `object`
    // itself is not looked at, only those below it, so an effect that starts hidden can still be
    // examined.
    std::vector<const T*> found;
    for (const Template::Prototype& prototype : object.components) {
        if (const auto* each = dynamic_cast<const T*>(prototype.settings.get())) found.push_back(each);
    }
    for (const Template& below : object.children) {
        if (below.active) std::ranges::copy(shownBelow<T>(below), std::back_inserter(found));
    }
    return found;
}

TEST(Cars, EveryModelHasThePartsThatTheGameLooksUp) {
    for (int model = 0; model < game::kCarModelCount; ++model) {
        Template car = carTemplate(model);
        SCOPED_TRACE(car.name);
        Template& body = child(car, layout::kBody);
        for (const int effect : {layout::kSmoke, layout::kNitro, layout::kHit, layout::kExplosion,
                                 layout::kShield, layout::kRankLabel, layout::kTrail}) {
            // Effects start hidden, and the game shows them when they are needed.
            EXPECT_FALSE(child(body, effect).active) << "the garage would show child " << effect;
        }
        for (Template& group : child(body, layout::kWheelGroups).children) {
            const Template& styles = child(group, layout::kWheelStyles);
            EXPECT_EQ(std::ranges::count(styles.children, true, &Template::active), game::kWheelStyleCount);
            // Turns the rim's outward direction into the body's space. Its x must have the sign of
            // the wheel's own x: a wheel at -0.8 that faces -1 gives 0.8, while one that faces +1
            // gives -0.8 and fails.
            const Vec3 face = group.pose.rotation * styles.pose.rotation * engine::kRight;
            EXPECT_GT(face.x * group.pose.position.x, 0) << "a rim faces inwards";
        }
        Template& nitro = child(body, layout::kNitro);
        // The first flame belongs on the side of negative x, the second on the other.
        EXPECT_LT(child(nitro, layout::kNitroFlames[0]).pose.position.x, 0);
        EXPECT_GT(child(nitro, layout::kNitroFlames[1]).pose.position.x, 0);

        Template& bubble = child(child(body, layout::kShield), layout::kShieldBubble);
        EXPECT_EQ(bubble.layer, game::layer::kShield);
        EXPECT_NO_THROW(child(bubble, layout::kShieldCount.back()).get<engine::Text3D>());
        EXPECT_NO_THROW(child(child(body, layout::kRankLabel), layout::kRankText).get<engine::Text3D>());
        // A car fresh from the template wears paint 0.
        EXPECT_EQ(child(body, layout::kPaint).get<MeshRenderer>().material->color, paint(0)->color);
        for (const int ribbon : layout::kTrailRibbons) {
            EXPECT_NO_THROW(child(child(body, layout::kTrail), ribbon).get<MeshRenderer>());
        }
    }
    // The count is the first index past the last model, and -1 the first below the paints; both
    // must be refused.
    EXPECT_THROW(carTemplate(game::kCarModelCount), engine::Error);
    EXPECT_THROW(paint(-1), engine::Error);
    EXPECT_GE(std::ssize(shownBelow<ParticleSystem>(speedLines())), game::camera_layout::kWindLayers);
}

TEST(Cars, BlastsHaveFadedBeforeTheGameHidesThem) {
    Template body = carOnShow(0, 0, 0);
    for (const auto& [effect, seconds] : {std::pair(layout::kHit, 1.0f), {layout::kExplosion, 2.0f}}) {
        const auto systems = shownBelow<ParticleSystem>(child(body, effect));
        EXPECT_FALSE(systems.empty());
        for (const ParticleSystem* system : systems) {
            // A system with a rate but no duration would add no emission time to the sum below, so
            // that pair is ruled out.
            EXPECT_TRUE(system->rate == 0 || system->duration > 0);
            // The last particle may be born as emission ends and live the longest: a delay of 0.1,
            // a duration of 0.4 and a lifetime of up to 0.5 take 1 second, just enough for a hit.
            EXPECT_LE(system->delay + system->duration + system->lifetime.high, seconds);
        }
    }
}

TEST(Cars, StayWithinTheTrianglesThatARaceCanAfford) {
    // Only this rim is measured, so the index must follow if another style comes to need more
    // triangles.
    constexpr int kDearestRim = 6;
    for (int model = 0; model < game::kCarModelCount; ++model) {
        const Template body = carOnShow(model, kDearestRim, 0);
        for (const auto& [pixels, budget] : {std::pair(60.0f, 3600u), {20.0f, 1400u}}) {
            std::size_t triangles = 0;
            // Each part chooses its mesh for the given size on screen, so the smaller size, with
            // its tighter budget, tests the simplified meshes.
            for (const auto* part : shownBelow<MeshRenderer>(body))
                triangles += part->meshAt(pixels)->triangleCount();
            EXPECT_LE(triangles, budget) << "model " << model << " at " << pixels << " pixels to the unit";
        }
    }
}

TEST(Cars, AShapeCastOntoAHullCoversItsOwnAreaOnTheSideThatFacesIt) {
    const Section slab{{1, 0, 0}, {1, 0.9f, 0}, {0.9f, 1, 0}, {0, 1, 0}};
    const Skin skin = loft({slab, {{-2, 1, 0, 1}, {2, 1, 0, 1}}}, Detail::Race);
    // Both boxes cover the same area, but the second has its x corners swapped and so runs the
    // other way round. The cast must face outwards for either.
    for (const Outline& outline : {box({0.2f, 0.3f}, {0.7f, 0.7f}), box({0.7f, 0.3f}, {0.2f, 0.7f})}) {
        for (const auto& [view, out] : {std::pair(View::Rear, -engine::kForward),
                                        {View::Front, engine::kForward},
                                        {View::Side, engine::kRight},
                                        {View::Top, engine::kUp}}) {
            float area = 0;
            for (const auto& polygon : cast(outline, view, skin, Detail::Race)) {
                const Vec3 first = polygon[0].position;
                for (std::size_t i = 2; i < polygon.size(); ++i) {
                    // Splits the polygon into a fan of triangles and adds their signed areas as
                    // seen along `out`. A triangle that faces inwards subtracts, so a wrong
                    // winding cannot pass.
                    area += glm::dot(out, glm::cross(polygon[i - 1].position - first,
                                                     polygon[i].position - first)) /
                            2;
                }
            }
            // The box is 0.5 by 0.4, which makes 0.2 from every view, however the hull cuts it up.
            EXPECT_NEAR(area, 0.5f * 0.4f, 1e-4f);
        }
    }
}

/// The share of pixels that plainly differ.
float difference(const engine::Image& a, const engine::Image& b) {
    int differing = 0;
    // `b` is read at the indices of `a`, so both pictures need the same size, and `a` at least one
    // pixel.
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        differing += glm::distance(engine::toColor(a.pixels[i]), engine::toColor(b.pixels[i])) > 0.15f;
    }
    return float(differing) / float(a.pixels.size());
}

TEST(Cars, CellPicturesAreWholeAndToldApart) {
    const CellPictures pictures = cellPictures();
    for (const auto& [sprites, count] : {std::pair(pictures.cars, game::kCarModelCount),
                                         {pictures.wheels, game::kWheelStyleCount},
                                         {pictures.paints, game::kPaintCount}}) {
        // An assertion, because the loop below indexes the sprites up to `count`.
        ASSERT_EQ(std::ssize(sprites), count);
        for (int i = 0; i < count; ++i) {
            SCOPED_TRACE(fmt::format("picture {} of {}", i, count));
            const engine::Image image = sprites[i]->texture()->pixels();
            // Holds the highest alpha on the four edges; a picture that runs off its cell leaves
            // opaque pixels there.
            int rim = 0;
            for (int x = 0; x < image.width; ++x)
                rim = std::max<int>({rim, image.at(x, 0).a, image.at(x, image.height - 1).a});
            for (int y = 0; y < image.height; ++y)
                rim = std::max<int>({rim, image.at(0, y).a, image.at(image.width - 1, y).a});
            EXPECT_LT(rim, 24) << "it is cut off";
            // Looking only at earlier pictures compares each pair once: picture 3 meets 0, 1 and
            // 2.
            for (int j = 0; j < i; ++j)
                EXPECT_GT(difference(image, sprites[j]->texture()->pixels()), 0.1f) << "like " << j;
        }
    }
}

}  // namespace
}  // namespace content
