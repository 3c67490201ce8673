// Small scenes that between them use every way of shading, compared with pictures that a person has looked
// at.
#include "tests/engine/render/studio.h"
#include "tests/support/reference_picture.h"

namespace engine {
namespace {

struct Reference : Studio {
    Reference() {
        surface.resize({240, 160});
        camera.fieldOfView = 50;
        camera.clear = Camera::Clear::Sky;
        // The tests dereference camera.atmosphere, so it has to hold a value before they start.
        camera.atmosphere.emplace();
    }

    // The quarter turn lays the upright card flat, and the scale applies to its own axes, so
    // halfSize.y runs into the distance.
    MeshRenderer& showFloor(const Material& material, Vec3 middle, Vec2 halfSize) {
        MeshRenderer& floor = show(material, middle);
        floor.object().setRotation(euler({90, 0, 0}));
        floor.object().setLocalScale(Vec3(halfSize, 1));
        return floor;
    }
};

Ref<Texture> chequer() {
    return share(Texture(Image::painted(32, 32, [](Vec2 uv) {
        // Four squares each way, coloured by whether column plus row is even: uv (0.3, 0.1) is
        // column 1, row 0, and so blue-grey.
        return (static_cast<int>(uv.x * 4) + static_cast<int>(uv.y * 4)) % 2 == 0 ? Color(1) : rgb(0x405070);
    })));
}

TEST_F(Reference, Materials) {
    std::array<Material, 8> materials;
    // The names are bound to the array's elements in order, so settings made through them reach
    // `materials`, and their order is the order in the picture.
    auto& [lit, unlit, glowing, textured, paint, chrome, bubble, light] = materials;
    lit.color = unlit.color = glowing.color = paint.color = rgb(0xe04020);
    unlit.shading = light.shading = Shading::Unlit;
    glowing.emission = rgb(0x606060);
    textured.texture = chequer();
    paint.shading = chrome.shading = bubble.shading = Shading::Glossy;
    chrome.metallic = chrome.gloss = 1;
    bubble.blend = Blend::Alpha;
    bubble.color = rgb(0x2060ff, 0.1f);
    bubble.rim = rgb(0x40ffff);
    light.blend = Blend::Additive;
    light.color = rgb(0x806000);
    for (int index = 0; index < std::ssize(materials); ++index) {
        // Four columns 2.3 apart, centred on 0, in two rows. Index 5 is column 1 of the lower row:
        // x = 2.3 - 3.45 = -1.15, y = -1.3.
        const Vec3 place(index % 4 * 2.3f - 3.45f, index < 4 ? 1.3f : -1.3f, 7.5f);
        show(materials[index], place, materials[index].texture ? card() : share(ball()));
    }
    EXPECT_TRUE(matchesReference(shot(), "materials"));
}

TEST_F(Reference, ARoadIntoTheFog) {
    Atmosphere& air = *camera.atmosphere;
    air.sunDirection = {0.3f, 0.25f, 1};
    air.cloudCount = 24;
    air.fogStart = 10;
    air.fogEnd = 90;
    Material road;
    road.texture = chequer();
    road.sheen = 0.5f;
    Material marking = flat(rgb(0xffd020));
    // The marking lies in the same plane as the road, so without a bias the two would compete for
    // the same depth.
    marking.depthBias = 1;
    Mesh tree = ball([](Vec3 out) { return out.y > 0 ? rgb(0x40c040) : rgb(0x805020); });
    tree.addCoarserLevels();
    // Rows at 0, 8 and so on to 88. A tile reaches 4 each way, so neighbours meet, and the rows
    // from 16 onward lie beyond fogStart.
    for (float distance = 0; distance < air.fogEnd; distance += 8) {
        showFloor(road, {0, -2, distance}, {4, 4});
        showFloor(marking, {0, -2, distance}, {0.2f, 2});
        show(Material(), {-5, -1, distance}, share(tree));
        show(Material(), {3.5f, -3, distance}, share(tree));  // Sunk, so that the road hides most of it.
    }
    // Reuses the tree's mesh, stretched, at a distance of 1000 where the fog ends at 90.
    // `backdrop` is set on the renderer, not on the material.
    MeshRenderer& hill = show(flat(rgb(0x8090c0)), {-300, -40, 1000}, share(tree));
    hill.object().setLocalScale({300, 150, 100});
    hill.backdrop = true;
    EXPECT_TRUE(matchesReference(shot(), "road"));
}

TEST_F(Reference, EffectsAtNightUnderAnOverlay) {
    Atmosphere& air = *camera.atmosphere;
    air.zenith = air.sky = air.nadir = rgb(0x080a28);
    air.horizon = rgb(0x502860);
    air.starCount = 1500;

    auto& sparks = place<ParticleSystem>({0, 0, 5});
    sparks.material = share(flat(rgb(0xff9020), Blend::Additive));
    sparks.shape = ParticleSystem::Shape::Sphere;
    sparks.burst = 40;
    sparks.speed = {2, 6};
    sparks.size = {0.15f};
    sparks.stretch = 0.1f;
    // One frame carries the sparks 0.4 to 1.2 units out at speeds of 2 to 6. The comparison relies
    // on their random directions being the same on each run.
    world.runFrame(0.2);
    const Pixel veil{255, 255, 255, 128};
    // Corners go round the quad, each with a position and a texture coordinate. Only the two at y
    // = 40 carry the half-transparent veil, so opacity changes across the height. The 64 by 32
    // pixels show the whole chequer in squares of 16 by 8.
    overlay.addQuad(
        chequer(),
        {{{{8, 8}, {0, 1}}, {{72, 8}, {1, 1}}, {{72, 40}, {1, 0}, veil}, {{8, 40}, {0, 0}, veil}}});
    EXPECT_TRUE(matchesReference(shot(), "effects"));
}

}  // namespace
}  // namespace engine
