/*
 * Builds cars from the managers' model and paint lists, which must be loaded first. Parts are
 * found by their child positions, so the templates have to keep the order in car_layout.
 */
#include "game/launch/car_assembly.h"

#include "engine/render/mesh_renderer.h"
#include "game/data/layout.h"
#include "game/data/managers.h"
#include "game/launch/teko_extension.h"

namespace game {

using engine::SceneObject;
using namespace car_layout;

SceneObject& instantiateCar(int model, SceneObject* parent) {
    return engine::scene().instantiate(*engine::at(CarMgr::Instance().Car_ModelList, model).load(), parent);
}

std::vector<engine::Handle<SceneObject>> fitWheels(SceneObject& car, int style) {
    std::vector<engine::Handle<SceneObject>> styles;
    for (int wheel = 0; wheel < kWheelCount; ++wheel) {
        styles = TEKOExtension::GetComponentsInRealChildren<SceneObject>(
            car.child({kBody, kWheelGroups, wheel, kWheelStyles}));
        // With style 3 the fourth child is shown and the others are hidden; a style past the last
        // hides them all.
        for (int i = 0; i < std::ssize(styles); ++i) styles[i]->setActive(i == style);
    }
    return styles;
}

void paintCar(SceneObject& car, int paint) {
    car.child({kBody, kPaint}).get<engine::MeshRenderer>().material =
        engine::at(CarMaterialMgr::Instance().Car_MatList, paint);
}

void setActiveLayers(SceneObject& object, int layer) {
    object.forEach([layer](SceneObject& each) { each.setLayer(layer); });
}

}  // namespace game
