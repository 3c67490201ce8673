/*
 * Builds two floating markers, a shield bubble and a rank pin, as templates whose root starts
 * switched off. badgeMaterial() turns an SVG outline into a textured material, and addBadge() puts
 * that material on a flat square with a number at its origin. The badge materials are function
 * statics, so the first call draws the picture and later templates share it. No text is set on the
 * number here; whoever switches a marker on has to fill it in.
 */
#include "content/cars/markers.h"

#include <fmt/format.h>

#include "content/kit/shapes.h"
#include "engine/render/decoration.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/text3d.h"

namespace content {
namespace {

using engine::Material;
using engine::Ref;
using engine::rgb;
using engine::Template;

/// `path` is an SVG outline in a square of 128, with room for a number around (64, 56).
Ref<Material> badgeMaterial(std::string_view path, std::string_view top, std::string_view bottom) {
    Material material;
    material.shading = engine::Shading::Unlit;
    material.blend = engine::Blend::Alpha;
    material.fog = false;
    material.order = 10;  // In front of every effect.
    // The outline is drawn twice: a dark stroke 15 wide, then a white one 7 wide, which leaves 4
    // units of dark rim outside the white. The svg delimiter of the raw string is needed, because
    // url(#g) followed by a quote would end a plain one. Any literal brace added to the picture
    // must be doubled for fmt.
    material.texture = engine::share(engine::Texture(engine::Image::fromSvg(fmt::format(
        R"svg(<svg width="128" height="128"><linearGradient id="g" x1="0" y1="0" x2="0" y2="1">
        <stop offset="0" stop-color="{1}"/><stop offset="1" stop-color="{2}"/></linearGradient>
        <path d="{0}" stroke="#141b52" stroke-width="15" stroke-linejoin="round"/>
        <path d="{0}" fill="url(#g)" stroke="#fff" stroke-width="7" stroke-linejoin="round"/></svg>)svg",
        path, top, bottom))));
    return engine::share(std::move(material));
}

/// Makes `object` a number on a badge that is `side` units wide and faces the camera.
void addBadge(Template& object, Ref<Material> material, float side) {
    // SVG heights run down from the top, so 56 of 128 becomes 0.5625 of the side, measured from
    // the bottom.
    constexpr float kNumberHeight = 1 - 56.0f / 128;
    MeshBuilder mesh;
    mesh.addSheet(2, 2, [&](int row, int column) -> SurfacePoint {
        // Puts the object's origin at the number's centre, not the square's: with side 0.95 the
        // sheet runs from y -0.534 to 0.416. Row 0 is the lower edge and so takes v = 1, the
        // bottom of the picture.
        return {engine::Vec3(float(column) - 0.5f, float(row) - kNumberHeight, 0.05f) * side,
                engine::Color(1),
                {column, 1 - row}};
    });
    auto& renderer = object.add<engine::MeshRenderer>();
    renderer.mesh = mesh.build();
    renderer.material = std::move(material);

    auto& number = object.add<engine::Text3D>();
    number.size = side * 0.54f;
    number.outlineColor = rgb(0x141b52);
}

Ref<Material> bubbleMaterial() {
    Material material;
    material.shading = engine::Shading::Glossy;
    material.blend = engine::Blend::Alpha;
    material.color = rgb(0x30c0ff, 0.03f);
    material.emission = rgb(0x404040);
    material.reflectivity = 0.02f;
    material.gloss = 0.9f;
    material.rim = rgb(0x58e0ff, 1);
    material.rimPower = 2.6f;
    // Lower than the badge's 10, so the count is drawn over the bubble.
    material.order = 1;
    return engine::share(std::move(material));
}

}  // namespace

Template shieldBubble() {
    static const auto badge = badgeMaterial(
        "M64 10Q84 22 110 22C112 70 98 100 64 118C30 100 16 70 18 22Q44 22 64 10Z", "#5fe0ff", "#1668ff");
    Template shield("shield");
    shield.active = false;

    // A dome that stands on the road.
    constexpr int kBands = 8;
    constexpr float kFoot = -0.04f;  // Turns below its widest.
    std::vector<Ring> rings;
    for (int band = 0; band <= kBands; ++band) {
        const engine::Vec3 arc = aroundY(glm::mix(kFoot, 0.25f, float(band) / kBands));
        // The last ring is the top of the dome. Its radius is set to exactly 0, as a computed
        // quarter turn can leave a tiny remainder and with it a pinhole.
        rings.push_back({band == kBands ? 0 : arc.x, arc.z});
    }
    MeshBuilder mesh;
    // The foot lies 0.04 turns, or 14.4 degrees, below the widest ring: 0.5 - 1.85 * sin(14.4°) is
    // about 0.04, just above the road. Change kFoot, the height or the scale together.
    mesh.pose = {{0, 0.5f, 0}, engine::kNoRotation, {1.75f, 1.85f, 3.15f}};
    addLathe(mesh, rings, 28);

    Template& bubble = shield.addChild("bubble");
    auto& renderer = bubble.add<engine::MeshRenderer>();
    renderer.mesh = mesh.build();
    renderer.material = bubbleMaterial();
    auto& breath = bubble.add<engine::Decoration>();
    breath.pulse = 0.015f;
    breath.period = 1.2f;

    // A child of the bubble, so it breathes along; its own Decoration turns the badge to the
    // camera without turning the dome.
    Template& count = bubble.addChild("count");
    count.pose.position = {1.5f, 1.6f, -1.8f};
    count.add<engine::Decoration>().faceCamera = true;
    addBadge(count, badge, 0.95f);
    return shield;
}

Template rankLabel() {
    static const auto pin = badgeMaterial("M64 119L45 96A44 44 0 1 1 83 96Z", "#ffb030", "#f0481e");
    constexpr float kSide = 0.62f;
    Template label("rank");
    label.active = false;
    label.pose.position.y = 1.95f;

    // It grows from the pin's point, which stays just above the roof.
    auto& look = label.add<engine::Decoration>();
    look.faceCamera = true;
    look.growth = 0.06f;
    Template& place = label.addChild("place");
    // The pin's tip is at 119 in the picture, and half of the dark stroke takes it to 126.5. That
    // is 70.5 / 128, or 0.55 of the side, below the number, so this lift sets the tip on the
    // label's origin, about which the label grows.
    place.pose.position.y = kSide * 0.55f;
    addBadge(place, pin, kSide);
    return label;
}

}  // namespace content
