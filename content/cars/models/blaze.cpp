// A mid-engined wedge with a louvred deck, flames down its flanks and a tall wing.
#include "content/cars/models/models.h"

namespace content::models {

// The body, its paint and the parts bolted to it share one set of coordinates but are written out
// separately, so moving a wing or a lamp means moving its neighbours by hand.
CarDesign blaze() {
    CarDesign car{.name = "Blaze", .frontAxle = 1.3f, .rearAxle = -1.32f};
    // Sections run from tail to nose. The body is widest near the axles, 1.08 at -1.3 and 1.04 at
    // 1.25, and narrows to 0.97 between them.
    car.body.hull = {section::kSculpted,
                     {{-1.98f, 1.03f, 0.3f, 1, 0},
                      {-1.3f, 1.08f, 0.18f, 1.06f, -0.02f},
                      {0.1f, 0.97f, 0.15f, 0.9f, 0},
                      {1.25f, 1.04f, 0.15f, 0.99f, -0.17f},
                      {1.8f, 0.99f, 0.15f, 0.78f, -0.1f},
                      {2.08f, 0.86f, 0.16f, 0.56f, -0.02f}},
                     {0.06f, 0.08f, -0.08f},
                     {0.06f, 0.2f, 0.03f}};
    // The flames share a straight front edge at z 0.8 and taper backwards to -0.35, -0.1 and 0.15.
    // Gold comes last, as it lies where the two amber ones overlap. The three tail lamp bars and
    // their cores use the same step of 0.21; with different steps the cores would drift out of
    // their bars.
    car.body.decals = {
        {Top, kCarbon, {{{-0.42f, 1.15f}, {0.42f, 1.15f}, {0.2f, 2}, {-0.2f, 2}}, 0.04f}},
        {Top, kBlack, {{{0.5f, 2.12f}, {0.84f, 1.98f}, {0.92f, 1.62f}, {0.66f, 1.8f}}, 0.03f}},
        {Top, kHeadlamp, {{{0.57f, 2.06f}, {0.81f, 1.96f}, {0.87f, 1.71f}, {0.69f, 1.83f}}, 0.02f}},
        {Top, kBlack, {{{0.72f, -0.6f}, {0.92f, -0.72f}, {0.9f, -1.2f}, {0.78f, -1.3f}}, 0.03f}},
        {Side, kAmber, {{{0.8f, 0.3f}, {0.8f, 0.62f}, {-0.35f, 0.4f}}}},
        {Side, kAmber, {{{0.8f, 0.5f}, {0.8f, 0.78f}, {-0.1f, 0.68f}}}},
        {Side, kGold, {{{0.8f, 0.42f}, {0.8f, 0.66f}, {0.15f, 0.54f}}}},
        {Side, kBlack, {{{-0.75f, 0.36f}, {-0.5f, 0.42f}, {-0.2f, 0.8f}, {-0.78f, 0.86f}}, 0.04f}},
        {Side, kCarbon, box({-0.9f, 0.1f}, {0.9f, 0.26f})},
        {Rear,
         kBlack,
         {{{-0.97f, 0.95f}, {0.97f, 0.95f}, {0.92f, 0.66f}, {0.6f, 0.2f}, {-0.6f, 0.2f}, {-0.92f, 0.66f}}}},
        {Rear, kTailLamp, {{{0.24f, 0.71f}, {0.38f, 0.71f}, {0.48f, 0.91f}, {0.34f, 0.91f}}}, 3, {0.21f, 0}},
        {Rear, kTailCore, stroke({0.33f, 0.75f}, {0.39f, 0.87f}, 0.04f), 3, {0.21f, 0}},
        {Front, kBlack, {{{0.3f, 0.2f}, {0.8f, 0.2f}, {0.8f, 0.46f}, {0.42f, 0.4f}}, 0.03f}},
        {Front, kBlack, box({-0.24f, 0.2f}, {0.24f, 0.33f})},
    };
    // The foot at 0.78, or 0.74 in front, stays below the body's top, so the two shells cross
    // instead of leaving a slit.
    const Hull cabin{section::kCabin,
                     {{-1.85f, 0.58f, 0.78f, 1, 0.02f},
                      {-0.9f, 0.76f, 0.78f, 1.23f, 0.03f},
                      {-0.35f, 0.82f, 0.78f, 1.31f, 0.04f},
                      {0.22f, 0.82f, 0.78f, 1.25f, 0.05f},
                      {1.15f, 0.68f, 0.74f, 0.8f, 0.04f}},
                     {},
                     {},
                     0.42f};
    // The carbon strip ends at 0.24, where the windscreen begins, and at -0.6, where the black
    // deck begins. The amber louvre is repeated four times in steps of -0.22: the first starts at
    // -0.86 and the last at -1.52, still on the deck, which ends at -1.75.
    car.shells = {
        {cabin,
         kPaint,
         {{Top, kGlass, {{{-0.5f, 0.24f}, {0.5f, 0.24f}, {0.6f, 1.08f}, {-0.6f, 1.08f}}, 0.06f}},
          {Top, kCarbon, box({-0.2f, -0.6f}, {0.2f, 0.24f})},
          {Top, kBlack, {{{-0.47f, -0.6f}, {0.47f, -0.6f}, {0.4f, -1.75f}, {-0.4f, -1.75f}}, 0.04f}},
          {Top, kAmber, box({-0.33f, -0.86f}, {0.33f, -0.81f}), 4, {0, -0.22f}},
          {Side,
           kGlass,
           {{{-0.8f, 1.08f}, {-0.3f, 0.96f}, {0.76f, 0.94f}, {0.2f, 1.19f}, {-0.4f, 1.24f}}, 0.04f}}}}};
    car.wings = {{{1.02f, 1.36f, -1.78f}, 0.42f, 0.08f, {-0.1f, 0}, kCarbon},
                 {{0.92f, 0.14f, 2.2f}, 0.4f, 0, {0.22f, 0}, kCarbon},
                 {{0.72f, 0.27f, -1.8f}, 0.42f, 0.04f, {}, kCarbon}};
    // These hold the tall wing. The painted end plates stand at x 1.03, just past the wing's 1.02,
    // and the carbon uprights rise from 0.98, at the body's top, to the wing's height of 1.36.
    // Raise or widen the wing and these outlines must follow.
    car.plates = {
        {1.03f, 0.06f, kPaint, {{{-1.72f, 1.3f}, {-2.2f, 1.26f}, {-2.3f, 1.56f}, {-1.95f, 1.5f}}}},
        {0.55f, 0.05f, kCarbon, {{{-1.62f, 0.98f}, {-1.9f, 0.98f}, {-2.12f, 1.36f}, {-1.95f, 1.35f}}}},
        {0.6f, 0.03f, kCarbon, {{{-1.9f, 0.2f}, {-2.24f, 0.24f}, {-2.05f, 0.46f}}}}};
    car.barrels = {{{0.3f, 0.5f, -2.24f}, 0.13f, kEmber}};
    car.mirror = {1.02f, 1.06f, 0.55f};
    // Its height is the middle of the lamp bars, 0.71 to 0.91, and x 0.62 falls within their span
    // of 0.24 to 0.9.
    car.tailLamp = {0.62f, 0.81f, -2.16f};
    return car;
}

}  // namespace content::models
