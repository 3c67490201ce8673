// A tall rally wagon with black arches, spot lamps, a roof rack and a spare wheel.
#include "content/cars/models/models.h"

namespace content::models {

// Much of the rally gear is made of the general parts: the spare wheel is two barrels, the lamp
// bar is a thick plate, and the roof rack is three bars.
CarDesign lynx() {
    CarDesign car{
        .name = "Lynx", .frontAxle = 1.25f, .rearAxle = -1.22f, .archLips = kCarbon, .archLipWidth = 0.12f};
    car.body.hull = {section::kSquare,
                     {{-1.8f, 0.97f, 0.4f, 1.17f, 0.03f},
                      {-1.2f, 1, 0.32f, 1.18f, 0.03f},
                      {0, 0.96f, 0.3f, 1.15f, 0.04f},
                      {1.25f, 1, 0.32f, 1.14f, 0.07f},
                      {1.84f, 0.95f, 0.38f, 1.06f, 0.06f}},
                     {0.1f, 0.04f, 0.03f},
                     {0.13f, 0.1f, 0.04f}};
    // The three stripes lean forward by the same 0.4 and keep gaps of 0.06. Their feet start at
    // 0.5, but the carbon cladding is painted later and hides them up to 0.58. The cladding has
    // that same upper edge on the side, rear and front, so that it meets at the corners, and its
    // boxes overshoot the body to leave no bare ends.
    car.body.decals = {
        {Top, kCarbon, {{{-0.52f, 0.9f}, {0.52f, 0.9f}, {0.4f, 1.8f}, {-0.4f, 1.8f}}, 0.08f}},
        {Side, kWhite, {{{-0.62f, 0.5f}, {-0.28f, 0.5f}, {0.12f, 1.08f}, {-0.22f, 1.08f}}}},
        {Side, kYellow, {{{-0.22f, 0.5f}, {-0.08f, 0.5f}, {0.32f, 1.08f}, {0.18f, 1.08f}}}},
        {Side, kBlack, {{{-0.02f, 0.5f}, {0.06f, 0.5f}, {0.46f, 1.08f}, {0.38f, 1.08f}}}},
        {Side, kCarbon, box({-2, 0.2f}, {2.1f, 0.58f})},
        {Rear, kCarbon, box({-1.1f, 0.2f}, {1.1f, 0.58f})},
        {Rear, kSteel, box({-0.42f, 0.3f}, {0.42f, 0.54f}, 0.05f)},
        {Rear, kBlack, box({0.54f, 0.7f}, {0.9f, 1.13f}, 0.05f)},
        {Rear, kTailLamp, box({0.575f, 0.85f}, {0.87f, 1.1f}, 0.04f)},
        {Rear, kTailCore, box({0.65f, 0.93f}, {0.8f, 1.02f}, 0.03f)},
        {Rear, kAmber, box({0.575f, 0.735f}, {0.87f, 0.82f}, 0.03f)},
        {Front, kCarbon, box({-1.1f, 0.2f}, {1.1f, 0.58f})},
        {Front, kSteel, box({-0.45f, 0.3f}, {0.45f, 0.55f}, 0.05f)},
        {Front, kBlack, box({-0.86f, 0.72f}, {0.86f, 1}, 0.08f)},
        {Front, kHeadlamp, {{{0.48f, 0.8f}, {0.82f, 0.8f}, {0.82f, 0.96f}, {0.42f, 0.92f}}, 0.04f}},
        {Front, kSteel, box({-0.38f, 0.77f}, {0.38f, 0.79f}), 3, {0, 0.07f}},
    };
    // The foot at 1.06 is higher than on a low car but still under the body's top of 1.06 to 1.18,
    // which keeps the joint closed.
    const Hull cabin{section::kCabin,
                     {{-1.84f, 0.86f, 1.06f, 1.16f, 0.01f},
                      {-1.62f, 0.89f, 1.06f, 1.66f, 0.03f},
                      {-1.4f, 0.9f, 1.06f, 1.75f, 0.04f},
                      {-0.1f, 0.89f, 1.06f, 1.77f, 0.05f},
                      {0.25f, 0.89f, 1.06f, 1.7f, 0.05f},
                      {0.85f, 0.86f, 1.06f, 1.13f, 0.07f}},
                     {},
                     {},
                     0.17f};
    car.shells = {
        {cabin,
         kPaint,
         {{Top, kWhite, box({-0.52f, -1.42f}, {0.52f, -0.08f}, 0.07f)},
          {Top, kGlass, {{{-0.64f, 0.28f}, {0.64f, 0.28f}, {0.72f, 0.78f}, {-0.72f, 0.78f}}, 0.06f}},
          {Rear, kGlass, {{{-0.7f, 1.26f}, {0.7f, 1.26f}, {0.64f, 1.64f}, {-0.64f, 1.64f}}, 0.07f}},
          {Side, kGlass, {{{-0.5f, 1.22f}, {0.66f, 1.22f}, {0.18f, 1.64f}, {-0.4f, 1.66f}}, 0.06f}},
          {Side, kGlass, {{{-1.6f, 1.3f}, {-0.68f, 1.23f}, {-0.56f, 1.66f}, {-1.45f, 1.64f}}, 0.06f}}}}};
    // The second number is the thickness across the car. The first plate is a mud flap 0.3 wide
    // behind the rear wheel. The other, centred on x 0, is 1.3 thick and so becomes a bar reaching
    // 0.65 to either side, enough for the outer spot lamp, which ends at 0.48 + 0.12 = 0.6.
    car.plates = {{0.82f, 0.3f, kYellow, stroke({-1.8f, 0.44f}, {-1.88f, 0.14f}, 0.03f)},
                  {0, 1.3f, kBlack, box({-0.02f, 1.76f}, {0.08f, 1.88f})}};
    // The ends of the roof rail drop to 1.74 and 1.78 to meet the roof. The two cross bars start
    // at x 0 and stop at 0.62, the rail's own x, at its height of about 1.91. The last bar guards
    // the nose and also starts from the middle.
    car.bars = {
        {0.04f,
         kCarbon,
         {{0.62f, 1.74f, -1.5f}, {0.62f, 1.9f, -1.35f}, {0.62f, 1.92f, -0.3f}, {0.62f, 1.78f, -0.1f}}},
        {0.035f, kCarbon, {{0, 1.91f, -1.1f}, {0.62f, 1.91f, -1.1f}}},
        {0.035f, kCarbon, {{0, 1.91f, -0.55f}, {0.62f, 1.91f, -0.55f}}},
        {0.045f,
         kChrome,
         {{0, 0.76f, 2.2f}, {0.4f, 0.76f, 2.19f}, {0.5f, 0.66f, 2.17f}, {0.5f, 0.42f, 2.02f}}}};
    // The spare wheel is centred at x 0. Its hub lies 0.02 further back than the black tyre, at
    // -2.2 against -2.18, or the tyre would hide it. The closing true is set on the two spot lamps
    // alone, which sit at the front of the roof while the other barrels are at the tail.
    car.barrels = {{{0.6f, 0.45f, -2.04f}, 0.09f},
                   {{0, 0.98f, -2.18f}, 0.37f, kBlack, kCarbon},
                   {{0, 0.98f, -2.2f}, 0.23f, kPaint, kChrome},
                   {{0.17f, 1.94f, 0.2f}, 0.12f, kAmber, kCarbon, true},
                   {{0.48f, 1.93f, 0.2f}, 0.12f, kHeadlamp, kCarbon, true}};
    car.mirror = {1.06f, 1.3f, 0.48f};
    // The centre of the red lamp decal, 0.575 to 0.87 by 0.85 to 1.1; the amber one below it is
    // not counted.
    car.tailLamp = {0.72f, 0.97f, -1.95f};
    return car;
}

}  // namespace content::models
