// The seven models, from the first car to the dearest. A new one is another such description.
#pragma once

#include "content/cars/body/car_design.h"

namespace content::models {

using namespace coat;
using enum View;

CarDesign bean();
CarDesign lynx();
CarDesign thunder();
CarDesign falcon();
CarDesign blaze();
CarDesign phantom();
CarDesign meteor();

}  // namespace content::models
