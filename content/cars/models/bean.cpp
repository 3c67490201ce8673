// A short, round hatchback with a white roof, wide eyes and a little wing on each door.
#include "content/cars/models/models.h"

namespace content::models {

// Fills in a description and returns it by value; no mesh is built here. Lengths run along z with
// the front positive, and paired details such as lamps are given for the right side, x above 0.
CarDesign bean() {
    // Designated initialisers must keep the order in which CarDesign declares its members. The
    // axles at 1.12 and -1.12 sit by the hull sections at 1.1 and -1.1, the widest ones; move them
    // together.
    CarDesign car{.name = "Bean", .frontAxle = 1.12f, .rearAxle = -1.12f};
    car.body.hull = {section::kPlump,
                     {{-1.62f, 0.93f, 0.26f, 1.02f, 0.04f},
                      {-1.1f, 1, 0.22f, 1.07f, 0.04f},
                      {0, 0.96f, 0.2f, 1.03f, 0.05f},
                      {1.1f, 0.99f, 0.22f, 1.02f, 0.08f},
                      {1.62f, 0.91f, 0.24f, 0.9f, 0.08f}},
                     {0.2f, 0.08f, 0.06f},
                     {0.24f, 0.1f, 0.06f}};
    // Later decals cover earlier ones, so the order matters. A black box goes first, then a lamp
    // about 0.035 smaller all round, which leaves a dark rim, then the bright core. On the bonnet
    // a paint strip splits the white patch in two and overshoots it, 1 to 1.9 against 1.05 to
    // 1.86, so no white is left at its ends. A count and a step repeat a decal: the number plate's
    // mark at 0.02 to 0.085 comes again at 0.125 to 0.19, inside the plate's 0.24.
    car.body.decals = {
        {Top, kWhite, {{{-0.42f, 1.05f}, {0.42f, 1.05f}, {0.16f, 1.86f}, {-0.16f, 1.86f}}, 0.14f}},
        {Top, kPaint, box({-0.07f, 1}, {0.07f, 1.9f})},
        {Side, kWhite, {{{0.56f, 0.76f}, {-0.5f, 0.78f}, {0.5f, 0.64f}}, 0.04f}},
        {Side, kWhite, {{{0.5f, 0.62f}, {-0.3f, 0.64f}, {0.44f, 0.52f}}, 0.04f}},
        {Side, kWhite, {{{0.44f, 0.5f}, {-0.1f, 0.52f}, {0.38f, 0.41f}}, 0.04f}},
        {Side, kSeam, stroke({-0.42f, 1.02f}, {-0.36f, 0.3f}, 0.014f)},
        {Side, kChrome, box({-0.32f, 0.84f}, {-0.1f, 0.89f}, 0.03f)},
        {Side, kCarbon, box({-0.65f, 0.1f}, {0.65f, 0.31f})},
        {Rear, kCarbon, box({-0.8f, 0.1f}, {0.8f, 0.48f}, 0.12f)},
        {Rear, kBlack, box({0.4f, 0.72f}, {0.86f, 0.98f}, 0.13f)},
        {Rear, kTailLamp, box({0.435f, 0.755f}, {0.83f, 0.945f}, 0.1f)},
        {Rear, kTailCore, box({0.52f, 0.82f}, {0.75f, 0.88f}, 0.03f)},
        {Rear, kWhite, box({-0.24f, 0.58f}, {0.24f, 0.75f}, 0.03f)},
        {Rear, kCarbon, box({0.02f, 0.62f}, {0.085f, 0.71f}), 2, {0.105f, 0}},
        {Rear, kChrome, box({-0.28f, 0.82f}, {0.28f, 0.87f}, 0.03f)},
        {Front, kBlack, {{{-0.48f, 0.55f}, {-0.3f, 0.33f}, {0.3f, 0.33f}, {0.48f, 0.55f}}, 0.1f}},
        {Front, kChrome, box({-0.38f, 0.47f}, {0.38f, 0.5f})},
        {Front, kBlack, disc({0.6f, 0.74f}, 0.18f)},
        {Front, kHeadlamp, disc({0.6f, 0.74f}, 0.145f)},
        {Front, kSteel, disc({0.59f, 0.74f}, 0.085f)},
        {Front, kWhite, disc({0.59f, 0.74f}, 0.06f)},
        {Front, kAmber, disc({0.68f, 0.43f}, 0.055f)},
    };
    // The foot at 0.92 is sunk below the body's top of 1.02 to 1.07, so no gap shows between them.
    // The empty braces hold the places of two members, since 0.22 is matched by position.
    const Hull cabin{section::kCabin,
                     {{-1.72f, 0.8f, 0.92f, 1.02f, 0.02f},
                      {-1.42f, 0.86f, 0.92f, 1.47f, 0.07f},
                      {-1.1f, 0.88f, 0.92f, 1.62f, 0.09f},
                      {-0.35f, 0.88f, 0.92f, 1.66f, 0.1f},
                      {0.25f, 0.87f, 0.92f, 1.56f, 0.1f},
                      {0.98f, 0.82f, 0.92f, 1, 0.1f}},
                     {},
                     {},
                     0.22f};
    // The white roof goes on before the paint strips that cut it: strips up to 0.15 and from 0.22
    // to 0.29 leave a thin white line between them.
    car.shells = {
        {cabin,
         kPaint,
         {{Top, kWhite, box({-0.68f, -1.27f}, {0.68f, 0.2f}, 0.2f)},
          {Top, kPaint, box({-0.15f, -1.3f}, {0.15f, 0.24f})},
          {Top, kPaint, box({0.22f, -1.3f}, {0.29f, 0.24f})},
          {Top, kGlass, {{{-0.58f, 0.28f}, {0.58f, 0.28f}, {0.68f, 0.9f}, {-0.68f, 0.9f}}, 0.1f}},
          {Rear, kGlass, {{{-0.66f, 1.14f}, {0.66f, 1.14f}, {0.58f, 1.56f}, {-0.58f, 1.56f}}, 0.12f}},
          {Side, kGlass, {{{-0.36f, 1.1f}, {0.74f, 1.1f}, {0.2f, 1.49f}, {-0.36f, 1.55f}}, 0.1f}},
          {Side, kGlass, {{{-1.36f, 1.15f}, {-0.45f, 1.1f}, {-0.45f, 1.55f}, {-1.1f, 1.5f}}, 0.12f}}}}};
    car.wings = {{{0.66f, 1.6f, -1.12f}, 0.32f, 0.06f, {-0.05f, 0.1f}, kCarbon}};
    // With a radius of 0.085 the pipe spans heights 0.265 to 0.435, within the dark rear panel
    // that ends at 0.48.
    car.barrels = {{{0.48f, 0.35f, -1.96f}, 0.085f}};
    car.mirror = {1.02f, 1.17f, 0.5f};
    // The centre of the tail lamp decal, which spans 0.435 to 0.83 across and 0.755 to 0.945 up.
    // Move both together.
    car.tailLamp = {0.63f, 0.85f, -1.9f};
    return car;
}

}  // namespace content::models
