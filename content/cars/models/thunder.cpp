// A broad fastback with a long bonnet, twin stripes and a blower that stands out of it.
#include "content/cars/models/models.h"

namespace content::models {

// Positions run x to the side, y up and z forward, so the front axle lies at 1.42 and the rear one
// at -1.25.
CarDesign thunder() {
    CarDesign car{.name = "Thunder", .frontAxle = 1.42f, .rearAxle = -1.25f};
    car.body.hull = {section::kSquare,
                     {{-2.02f, 0.97f, 0.34f, 1.02f, 0.03f},
                      {-1.2f, 1.05f, 0.22f, 1.07f, 0.02f},
                      {-0.1f, 0.96f, 0.19f, 0.97f, 0.05f},
                      {1.4f, 1.02f, 0.2f, 1.01f, 0.05f},
                      {2.06f, 0.96f, 0.26f, 0.92f, 0.05f}},
                     {0.07f, 0.04f, 0.06f},
                     {0.07f, 0.1f, -0.07f}};
    // Body and cabin both wear this decal, so the stripes carry on from one to the other. They
    // overrun the hull's end stations at -2.02 and 2.06.
    const Decal stripes{Top, kWhite, box({0.06f, -2.3f}, {0.33f, 2.4f})};
    // Each dark panel is listed before the lamps and trim within its outline. The three grille
    // bars start at 0.65 and step by 0.07, so the last ends at 0.805, inside the panel that
    // reaches 0.86.
    car.body.decals = {
        stripes,
        {Side, kSeam, stroke({-0.5f, 0.98f}, {-0.4f, 0.28f}, 0.014f)},
        {Side, kBlack, stroke({0.52f, 0.55f}, {0.6f, 0.76f}, 0.045f), 3, {0.1f, 0}},
        {Side, kChrome, box({-0.38f, 0.78f}, {-0.18f, 0.815f}, 0.02f)},
        {Rear, kBlack, box({-0.9f, 0.66f}, {0.9f, 0.96f}, 0.05f)},
        {Rear, kTailLamp, {{{0.2f, 0.71f}, {0.8f, 0.71f}, {0.86f, 0.91f}, {0.26f, 0.91f}}, 0.03f}},
        {Rear, kTailCore, box({0.31f, 0.79f}, {0.76f, 0.83f})},
        {Rear, kChrome, disc({0, 0.81f}, 0.085f)},
        {Rear, kCarbon, box({-0.86f, 0.2f}, {0.86f, 0.5f}, 0.05f)},
        {Front, kBlack, box({-0.88f, 0.6f}, {0.88f, 0.86f}, 0.05f)},
        {Front, kSteel, box({-0.46f, 0.65f}, {0.46f, 0.665f}), 3, {0, 0.07f}},
        {Front, kHeadlamp, {{{0.56f, 0.66f}, {0.83f, 0.66f}, {0.83f, 0.81f}, {0.5f, 0.77f}}, 0.04f}},
        {Front, kBlack, box({-0.55f, 0.32f}, {0.55f, 0.46f}, 0.05f)},
        {Front, kAmber, box({0.62f, 0.37f}, {0.8f, 0.44f}, 0.02f)},
    };
    // The cabin's floor at 0.88 lies below the body's top, which under the cabin is 0.97 at its
    // lowest, so no gap opens. The foremost station is only 0.95 high and so dips under the
    // bonnet.
    const Hull cabin{section::kCabin,
                     {{-1.72f, 0.76f, 0.88f, 1.02f, 0.03f},
                      {-1.1f, 0.84f, 0.88f, 1.29f, 0.05f},
                      {-0.62f, 0.86f, 0.88f, 1.41f, 0.06f},
                      {-0.02f, 0.86f, 0.88f, 1.38f, 0.06f},
                      {0.64f, 0.84f, 0.88f, 0.95f, 0.07f}},
                     {},
                     {},
                     0.34f};
    // The second shell is the blower. Its black mouth ends at 1.24, just below the shell's front
    // top of 1.27.
    car.shells = {
        {cabin,
         kPaint,
         {stripes,
          {Top, kGlass, {{{-0.57f, 0.06f}, {0.57f, 0.06f}, {0.7f, 0.6f}, {-0.7f, 0.6f}}, 0.07f}},
          {Top, kGlass, {{{-0.54f, -0.85f}, {0.54f, -0.85f}, {0.6f, -1.5f}, {-0.6f, -1.5f}}, 0.08f}},
          {Side, kGlass, {{{-1.1f, 1.1f}, {0.44f, 1.02f}, {-0.04f, 1.32f}, {-0.68f, 1.33f}}, 0.08f}}}},
        {{section::kCabin, {{0.92f, 0.2f, 1, 1.16f, 0.02f}, {1.4f, 0.27f, 1, 1.27f, 0.02f}}},
         kChrome,
         {{Front, kBlack, box({-0.22f, 1.12f}, {0.22f, 1.24f}, 0.05f)}}}};
    car.wings = {{{0.9f, 1.01f, -1.84f}, 0.32f, 0.17f, {-0.03f, 0.02f}, kCarbon},
                 {{0.9f, 0.22f, 2.2f}, 0.35f, 0.03f, {0.08f, 0}, kCarbon}};
    // The second bar stays between the wheels, from 0.85 back to -0.66.
    car.bars = {{0.05f,
                 kChrome,
                 {{0, 0.57f, -2.2f}, {0.8f, 0.57f, -2.17f}, {0.95f, 0.57f, -2.08f}, {0.99f, 0.57f, -1.85f}}},
                {0.06f, kChrome, {{0.92f, 0.27f, 0.85f}, {1.01f, 0.25f, 0.68f}, {1.02f, 0.25f, -0.66f}}}};
    car.barrels = {{{0.62f, 0.38f, -2.27f}, 0.09f}, {{0.43f, 0.38f, -2.27f}, 0.09f}};
    car.mirror = {1.02f, 1.1f, 0.25f};
    // This point lies within the tail lamp decal's outline, so move the two together.
    car.tailLamp = {0.56f, 0.81f, -2.16f};
    return car;
}

}  // namespace content::models
