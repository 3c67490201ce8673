// An open two-seater with full hips, a fairing behind each seat and a crew in helmets.
#include "content/cars/models/models.h"

namespace content::models {

// The cockpit is not cut out of the body: it is a dark decal, with seats, crew and windscreen set
// on it as separate parts.
CarDesign falcon() {
    CarDesign car{.name = "Falcon", .frontAxle = 1.35f, .rearAxle = -1.25f};
    car.body.hull = {section::kPlump,
                     {{-1.8f, 0.94f, 0.3f, 0.9f, 0.02f},
                      {-1.22f, 1.05f, 0.2f, 1.04f, -0.04f},
                      {-0.1f, 0.92f, 0.18f, 0.88f, 0.04f},
                      {0.55f, 0.94f, 0.18f, 0.92f, 0.04f},
                      {1.33f, 1.02f, 0.19f, 1.02f, -0.1f},
                      {1.88f, 0.92f, 0.2f, 0.8f, -0.03f}},
                     {0.2f, 0.14f, -0.04f},
                     {0.22f, 0.2f, 0.08f}};
    // The long white stripe has to come before the cockpit, or it would run across the seats. The
    // black box is 0.04 to 0.06 smaller than the leather one under it, and what remains visible is
    // the leather trim.
    car.body.decals = {
        {Top, kWhite, box({-0.11f, -2.3f}, {0.11f, 2.4f})},
        {Top, kLeather, box({-0.72f, -0.66f}, {0.72f, 0.52f}, 0.25f)},
        {Top, kBlack, box({-0.66f, -0.6f}, {0.66f, 0.48f}, 0.22f)},
        {Top, kBlack, box({0.26f, 1}, {0.46f, 1.05f}), 3, {0, 0.12f}},
        {Side, kWhite, {{{-0.55f, 0.58f}, {0.72f, 0.4f}, {0.78f, 0.76f}, {0.1f, 0.74f}}, 0.2f}},
        {Side, kBlack, stroke({0.56f, 0.48f}, {0.61f, 0.7f}, 0.04f), 2, {-0.1f, 0}},
        {Rear, kCarbon, box({-0.68f, 0.1f}, {0.68f, 0.52f}, 0.14f)},
        {Rear, kBlack, {{{0.2f, 0.76f}, {0.84f, 0.6f}, {0.84f, 0.87f}, {0.2f, 0.85f}}, 0.08f}},
        {Rear, kTailLamp, {{{0.25f, 0.78f}, {0.81f, 0.645f}, {0.81f, 0.84f}, {0.25f, 0.825f}}, 0.06f}},
        {Rear, kTailCore, stroke({0.46f, 0.785f}, {0.75f, 0.755f}, 0.04f)},
        {Front, kChrome, box({-0.48f, 0.27f}, {0.48f, 0.58f}, 0.2f)},
        {Front, kBlack, box({-0.44f, 0.305f}, {0.44f, 0.545f}, 0.18f)},
        {Front, kBlack, {{{0.5f, 0.62f}, {0.84f, 0.64f}, {0.86f, 0.9f}, {0.66f, 0.86f}}, 0.1f}},
        {Front, kHeadlamp, {{{0.555f, 0.65f}, {0.81f, 0.67f}, {0.83f, 0.87f}, {0.68f, 0.835f}}, 0.08f}},
    };
    const Hull fairing{section::kDome,
                       {{-1.85f, 0.1f, 0.8f, 0.9f, 0.01f},
                        {-1.2f, 0.22f, 0.8f, 1.15f, 0.02f},
                        {-0.7f, 0.26f, 0.8f, 1.27f, 0.03f}},
                       {},
                       {0.08f}};
    const Hull screen{section::kCabin,
                      {{0.3f, 0.74f, 0.85f, 1.24f, 0.04f}, {0.85f, 0.66f, 0.85f, 0.92f, 0.03f}},
                      {0.01f},
                      {},
                      0.3f};
    // The closing 0.36 moves the fairing out to the line of the seats. Its stripe is measured from
    // the fairing's own middle: the fairing spans x 0.1 to 0.62, which a stripe at -0.06 to 0.06
    // of the car would miss.
    car.shells = {{fairing, kPaint, {{Top, kWhite, box({-0.06f, -2}, {0.06f, -0.6f})}}, 0.36f},
                  {screen, kGlass}};
    car.wings = {{{0.72f, 0.88f, -1.84f}, 0.22f, 0.13f, {-0.12f, 0.01f}, kPaint}};
    // Follows the upper edge of the windscreen: it starts at 1.28, the screen's 1.24 plus its rise
    // of 0.04, and comes down at the screen's half width of 0.74. Change the screen and this path
    // must change too.
    car.bars = {{0.028f,
                 kChrome,
                 {{0, 1.28f, 0.3f}, {0.5f, 1.255f, 0.3f}, {0.62f, 1.19f, 0.31f}, {0.74f, 0.88f, 0.34f}}}};
    // From back to front: seat, shoulders, helmet, visor. The visor reaches z -0.045 and the
    // helmet -0.07, so the glass stands out 0.025 in front; at the sides it is narrower, 0.16
    // against 0.18, and stays inside the helmet.
    car.balls = {{{0.36f, 0.95f, -0.52f}, {0.25f, 0.28f, 0.1f}, kLeather},
                 {{0.36f, 0.92f, -0.28f}, {0.27f, 0.16f, 0.17f}, kCarbon},
                 {{0.36f, 1.22f, -0.26f}, {0.18f, 0.18f, 0.19f}, kYellow},
                 {{0.36f, 1.23f, -0.19f}, {0.16f, 0.09f, 0.145f}, kGlass}};
    car.barrels = {{{0.36f, 0.43f, -2.17f}, 0.1f}};
    car.mirror = {0.98f, 1.03f, 0.42f};
    // At x 0.62 the slanted lamp spans heights of about 0.69 to 0.835, and 0.76 is their middle.
    car.tailLamp = {0.62f, 0.76f, -2.1f};
    return car;
}

}  // namespace content::models
