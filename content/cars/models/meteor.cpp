// A racing prototype: a narrow cockpit between four pontoons, a dorsal fin and a double wing.
#include "content/cars/models/models.h"

namespace content::models {

// Most of the parts at the tail depend on the two wings and the fin, so their numbers are best
// changed as a group.
CarDesign meteor() {
    CarDesign car{
        .name = "Meteor", .frontAxle = 1.38f, .rearAxle = -1.35f, .archLips = kCarbon, .archLipWidth = 0.04f};
    car.body.hull = {section::kSculpted,
                     {{-2.08f, 1.08f, 0.3f, 0.94f, -0.2f},
                      {-1.35f, 1.12f, 0.14f, 1.04f, -0.3f},
                      {-0.4f, 1.04f, 0.12f, 0.72f, -0.06f},
                      {0.45f, 1.02f, 0.12f, 0.7f, -0.08f},
                      {1.3f, 1.11f, 0.12f, 1.03f, -0.46f},
                      {1.8f, 1.08f, 0.13f, 0.86f, -0.4f},
                      {2.12f, 1, 0.14f, 0.48f, -0.12f}},
                     {0.05f, 0.02f, 0},
                     {0.1f, 0.06f, 0.04f}};
    // Repeated decals have to end inside their backing: the headlamp bars start at 1.76 and step
    // by 0.13, so the third ends at 2.11 on a black panel that ends at 2.16. The four rear slots
    // run from -1.6 to -1.11 and are centred on the axle at -1.35. Across the tail the red bar
    // reaches 0.82, over the upright lamps that begin at 0.8, so the light is unbroken.
    car.body.decals = {
        {Top, kCarbon, box({-0.58f, -2.3f}, {0.58f, 2.4f})},
        {Top, kGold, box({0.58f, -2.3f}, {0.65f, 2.4f})},
        {Top, kBlack, box({0.76f, -1.6f}, {1, -1.53f}), 4, {0, 0.14f}},
        {Top, kBlack, box({0.76f, 1.05f}, {1, 1.11f}), 3, {0, 0.13f}},
        {Top, kBlack, box({0.72f, 1.7f}, {0.99f, 2.16f}, 0.08f)},
        {Top, kHeadlamp, box({0.76f, 1.76f}, {0.95f, 1.85f}, 0.03f), 3, {0, 0.13f}},
        {Side, kWhite, {{{-0.7f, 0.28f}, {0.45f, 0.28f}, {0.7f, 0.6f}, {-0.45f, 0.6f}}}},
        {Side, kGold, {{{-0.3f, 0.44f}, {0.3f, 0.33f}, {0.4f, 0.44f}, {0.34f, 0.55f}}, 0.05f}},
        {Side, kCarbon, box({-0.9f, 0.05f}, {0.95f, 0.24f})},
        {Rear, kBlack, box({-1.02f, 0.2f}, {1.02f, 0.88f}, 0.05f)},
        {Rear, kTailLamp, box({0.8f, 0.42f}, {0.98f, 0.85f}, 0.04f)},
        {Rear, kTailLamp, box({-0.82f, 0.64f}, {0.82f, 0.7f})},
        {Rear, kTailCore, box({0.865f, 0.48f}, {0.915f, 0.8f})},
    };
    // The foot drops from 0.55 at the tail to 0.24 at the nose because the body falls away too, to
    // 0.48 at its front end. A level foot would leave the nose hanging above it.
    const Hull fuselage{section::kDome,
                        {{-2.05f, 0.16f, 0.55f, 0.8f, 0.01f},
                         {-0.9f, 0.46f, 0.55f, 1.14f, 0.04f},
                         {-0.05f, 0.58f, 0.52f, 1.26f, 0.06f},
                         {0.5f, 0.55f, 0.5f, 1.16f, 0.05f},
                         {1.15f, 0.42f, 0.42f, 0.8f, 0.03f},
                         {2.25f, 0.2f, 0.24f, 0.44f, 0.02f}},
                        {},
                        {0.12f}};
    // The gold stripe runs the whole length and comes first, so the glass laid over it interrupts
    // it at the canopy.
    car.shells = {
        {fuselage,
         kPaint,
         {{Top, kGold, box({-0.13f, -2.1f}, {0.13f, 2.5f})},
          {Side,
           kGlass,
           {{{-0.55f, 1}, {-0.1f, 0.84f}, {0.9f, 0.82f}, {0.45f, 1.12f}, {-0.15f, 1.16f}}, 0.1f}},
          {Top,
           kGlass,
           {{{-0.36f, 0.36f}, {0.36f, 0.36f}, {0.46f, 0.75f}, {0.2f, 1.08f}, {-0.2f, 1.08f}, {-0.46f, 0.75f}},
            0.1f}}}}};
    car.wings = {{{1.14f, 1.36f, -1.85f}, 0.4f, 0.05f, {-0.04f, -0.03f}, kCarbon},
                 {{1.14f, 1.47f, -2.24f}, 0.2f, 0.1f, {-0.04f, -0.03f}, kWhite},
                 {{1.12f, 0.12f, 2.36f}, 0.5f, 0.02f, {0.16f, 0}, kCarbon},
                 {{0.98f, 0.24f, -1.85f}, 0.45f, 0.08f, {}, kCarbon}};
    // Trim that shares a plate's x is thicker than the plate, or the two faces would coincide: the
    // gold edge is 0.08 on a fin of 0.06, and the light strip 0.065 on an end plate of 0.05. The
    // fin's lower edge runs just under the fuselage's back. The end plates at x 1.13 cover the
    // tips of both rear wings, which reach 1.14.
    car.plates = {
        {0, 0.06f, kPaint, {{{-0.3f, 1.28f}, {-2.05f, 0.78f}, {-2.1f, 1.42f}, {-0.7f, 1.46f}}, 0.05f}},
        {0, 0.08f, kGold, stroke({-0.7f, 1.46f}, {-2.08f, 1.42f}, 0.06f)},
        {1.13f, 0.05f, kPaint, {{{-1.62f, 1.3f}, {-2.3f, 1.16f}, {-2.52f, 1.66f}, {-2.1f, 1.58f}}, 0.06f}},
        {0.86f, 0.05f, kCarbon, {{{-1.65f, 0.95f}, {-2, 0.9f}, {-2.2f, 1.36f}, {-2, 1.35f}}}},
        {1.13f, 0.065f, kTailLamp, stroke({-2.31f, 1.2f}, {-2.5f, 1.63f}, 0.06f)},
        {1.12f, 0.04f, kGold, {{{1.95f, 0.12f}, {2.38f, 0.12f}, {2, 0.42f}}}},
        {0.62f, 0.03f, kGold, {{{-2, 0.24f}, {-2.32f, 0.3f}, {-2.12f, 0.52f}}}}};
    car.barrels = {{{0.32f, 0.47f, -2.3f}, 0.13f, kEmber, kGold}};
    car.mirror = {0.78f, 0.95f, 0.7f};
    // x 0.89 is the middle of the upright lamp, 0.8 to 0.98.
    car.tailLamp = {0.89f, 0.68f, -2.17f};
    return car;
}

}  // namespace content::models
