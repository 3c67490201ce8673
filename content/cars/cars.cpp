/*
 * Puts a whole car together from its design: the chassis first, then wheels, effects, coachwork,
 * shadow and lamp glow as children of the body. The game finds these children by their position in
 * the list, so the order of the calls in `carTemplate` is part of the layout. Layers are set at
 * the very end, when everything is in place.
 */
#include "content/cars/cars.h"

#include "content/cars/body/coachwork.h"
#include "content/cars/chassis.h"
#include "content/cars/effect_materials.h"
#include "content/cars/effects.h"
#include "content/cars/levels.h"
#include "content/cars/markers.h"
#include "content/cars/models/models.h"
#include "content/cars/wheels.h"
#include "content/kit/mesh_builder.h"
#include "engine/physics/ground_shadow.h"
#include "game/data/layout.h"

namespace content {
namespace {

using engine::Template;
using engine::Vec3;
namespace layout = game::car_layout;

// The model number is the index here, and `kOutfits` in cell_pictures.cpp follows the same order.
constexpr std::array<CarDesign (*)(), game::kCarModelCount> kModels{
    models::bean,  models::lynx,    models::thunder, models::falcon,
    models::blaze, models::phantom, models::meteor};

void fitWheels(Template& groups) {
    for (Template& group : groups.children) {
        // The right axis of a wheel has to point away from the car. On the front left it points
        // inwards, so the styles are turned half round; the rear left group was already turned by
        // the chassis and needs nothing more. The right side is the reverse.
        const Vec3 face = group.pose.rotation * engine::kRight;
        group.children.clear();
        Template& styles = group.addChild(wheelStyles());
        if (face.x * group.pose.position.x < 0)
            styles.pose.rotation = engine::rotationAbout(engine::kUp, 180);
    }
}

/// One child for each kind of coat, the paint first.
void addCoachwork(Template& body, const CarDesign& design) {
    // Indexed by the kind of coat, so the order must match the kinds. Being static, the materials
    // are made once and shared by all models.
    static const std::array<std::pair<const char*, engine::Ref<engine::Material>>, Coat::kKindCount> kCoats{
        {{"paint", paint(0)}, {"trim", glossy(0.55f, 0.03f)}, {"polished", glossy(0.92f, 0.26f, 0.3f)}}};
    // The order must be that of `Detail`, whose value picks the build below.
    const std::array builds{buildCoachwork(design, Detail::Showroom), buildCoachwork(design, Detail::Race),
                            buildCoachwork(design, Detail::Distant)};
    for (int kind = 0; kind < Coat::kKindCount; ++kind) {
        addLevels(body.addChild(kCoats[kind].first), kCoats[kind].second,
                  [&](Detail detail) { return builds[static_cast<int>(detail)][kind]; });
    }
}

Template drawn(std::string name, const MeshBuilder& mesh, engine::Ref<engine::Material> material) {
    Template object(std::move(name));
    auto& renderer = object.add<engine::MeshRenderer>();
    renderer.mesh = mesh.build();
    renderer.material = std::move(material);
    return object;
}

/// A rectangle, for a sprite, with the given half axes.
void addCard(MeshBuilder& mesh, Vec3 middle, Vec3 right, Vec3 up, engine::Color color) {
    mesh.addSheet(2, 2, [&](int row, int column) -> SurfacePoint {
        // Rows and columns 0 and 1 become -1 and 1 half axes, and serve as texture coordinates as
        // they are.
        return {middle + right * float(2 * column - 1) + up * float(2 * row - 1), color, {column, row}};
    });
}

Template shadow(const CarDesign& design) {
    constexpr float kBeyondStations = 0.75f;
    const std::vector<Station>& stations = design.body.hull.stations;
    // Stations run from the rear to the front. If they span 4.2, the half length is 2.1 + 0.75 =
    // 2.85.
    const float halfLength = (stations.back().z - stations.front().z) / 2 + kBeyondStations;
    MeshBuilder mesh;
    addCard(mesh, Vec3(0), {halfTrack(design) + 0.72f, 0, 0}, {0, 0, halfLength},
            engine::rgb(0x05060f, 0.82f));
    Template object = drawn("shadow", mesh, effectMaterials().shadow);
    // Just clear of the road, so that the two do not fight for the same depth.
    object.pose.position.y = 0.03f;
    object.add<engine::GroundShadow>();
    return object;
}

/// Tilted up towards the camera that follows the car.
Template lampGlow(Vec3 tailLamp) {
    MeshBuilder mesh;
    for (const float side : {-1.0f, 1.0f}) {
        // Slightly inwards and forwards of the lamp, which puts the card within the bodywork. Both
        // cards share one mesh.
        addCard(mesh, tailLamp * Vec3(side * 0.95f, 1, 0.98f), {0.38f, 0, 0}, {0, 0.28f, 0.04f},
                engine::rgb(0xff2410, 0.5f));
    }
    return drawn("lamp glow", mesh, effectMaterials().halo);
}

}  // namespace

Template carTemplate(int model) {
    if (model < 0 || model >= game::kCarModelCount) engine::fail("there is no car model {}", model);
    const CarDesign design = kModels[model]();
    Template car = chassis(design.name,
                           {design.frontAxle, -design.rearAxle, halfTrack(design), kTyreRadius, kTyreRadius});
    Template& body = car.children.front();
    fitWheels(*std::next(body.children.begin(), layout::kWheelGroups));

    // A design needs at least one barrel, since the effects start from the first one. They mirror
    // its place for the other side.
    const Vec3 exhaust = design.barrels.front().mouth;
    body.addChild(exhaustSmoke(exhaust));
    body.addChild(nitroFlames(exhaust));
    body.addChild(hitSparks());
    body.addChild(explosion());
    body.addChild(shieldBubble());
    body.addChild(rankLabel());
    addCoachwork(body, design);
    body.addChild(shadow(design));
    body.addChild(lampGlow(design.tailLamp));
    while (std::ssize(body.children) < layout::kTrail) body.addChild("spare").active = false;
    // The spares fill the gap so that the trail lands exactly at `kTrail`. Were there already more
    // children than that, it would come too late in the list.
    body.addChild(lampTrails(design.tailLamp));

    // The chassis set this layer before the looks were added, so it is set again. The shield comes
    // afterwards, or its own layer would be overwritten.
    car.setLayerBelow(game::layer::kCar);
    Template& shield = *std::next(body.children.begin(), layout::kShield);
    shield.children.front().layer = game::layer::kShield;
    return car;
}

}  // namespace content
