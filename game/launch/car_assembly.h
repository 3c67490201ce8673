// Makes a car from its template and fits it out, for the grid and for the garage's turntable alike.
#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace game {

engine::SceneObject& instantiateCar(int model, engine::SceneObject* parent = nullptr);

/// Leaves one of the styles showing on each wheel of a fresh car, and returns the last wheel's styles.
std::vector<engine::Handle<engine::SceneObject>> fitWheels(engine::SceneObject& car, int style);

void paintCar(engine::SceneObject& car, int paint);

/// Puts an object and all that is active below it on one layer.
void setActiveLayers(engine::SceneObject& object, int layer);

}  // namespace game
