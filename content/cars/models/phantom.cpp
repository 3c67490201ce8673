// A teardrop of dark glass on a flowing body, with two tail fins and lines of cold light.
#include "content/cars/models/models.h"

namespace content::models {

// The neon lines trace edges that are defined elsewhere in this function, so an edge and its line
// have to be moved together.
CarDesign phantom() {
    CarDesign car{.name = "Phantom", .frontAxle = 1.35f, .rearAxle = -1.3f};
    car.body.hull = {section::kSculpted,
                     {{-2.02f, 0.98f, 0.34f, 0.88f, -0.06f},
                      {-1.3f, 1.1f, 0.17f, 1.05f, -0.16f},
                      {0, 0.9f, 0.15f, 0.8f, 0.04f},
                      {1.33f, 1.06f, 0.15f, 1, -0.22f},
                      {1.95f, 0.94f, 0.16f, 0.68f, -0.08f}},
                     {0.1f, 0.16f, -0.06f},
                     {0.14f, 0.24f, 0.08f}};
    // The neon strokes come after the carbon panels and run along their edges: the rear panel
    // narrows from 0.56 to 0.4, and its line from 0.57 to 0.41. On the nose the line ends at x 0,
    // where it meets its mirror image at the panel's tip.
    car.body.decals = {
        {Top, kCarbon, {{{-0.56f, -0.3f}, {0.56f, -0.3f}, {0.4f, -2.2f}, {-0.4f, -2.2f}}}},
        {Top, kNeon, stroke({0.57f, -0.3f}, {0.41f, -2.2f}, 0.05f)},
        {Top, kCarbon, {{{-0.5f, 1}, {0.5f, 1}, {0, 2.35f}}}},
        {Top, kNeon, stroke({0.5f, 1}, {0, 2.35f}, 0.04f)},
        {Side,
         kCarbon,
         {{{-0.8f, 0.1f}, {0.85f, 0.1f}, {0.85f, 0.3f}, {-0.45f, 0.72f}, {-0.8f, 0.7f}}, 0.12f}},
        {Side, kNeon, stroke({-0.74f, 0.25f}, {0.8f, 0.22f}, 0.04f)},
        {Rear, kBlack, box({-0.92f, 0.2f}, {0.92f, 0.81f}, 0.1f)},
        {Rear, kTailLamp, box({-0.88f, 0.67f}, {0.88f, 0.77f}, 0.05f)},
        {Rear, kTailLamp, stroke({0.84f, 0.72f}, {0.74f, 0.48f}, 0.08f)},
        {Rear, kTailCore, box({-0.8f, 0.705f}, {0.8f, 0.735f})},
        {Front, kBlack, {{{-0.8f, 0.2f}, {0.8f, 0.2f}, {0.66f, 0.4f}, {-0.66f, 0.4f}}, 0.06f}},
        {Front, kBlack, {{{0.42f, 0.47f}, {0.84f, 0.52f}, {0.92f, 0.8f}}, 0.05f}},
        {Front, kHeadlamp, {{{0.54f, 0.515f}, {0.815f, 0.55f}, {0.865f, 0.725f}}, 0.03f}},
    };
    // The foot at 0.72, falling to 0.7 in front, lies below the body's waist of 0.8, so the glass
    // rises out of the body without a gap. The members after the sections keep their defaults.
    const Hull canopy{section::kDome,
                      {{-1.95f, 0.1f, 0.72f, 0.84f, 0.01f},
                       {-1, 0.46f, 0.72f, 1.13f, 0.04f},
                       {-0.15f, 0.68f, 0.72f, 1.27f, 0.06f},
                       {0.55f, 0.66f, 0.72f, 1.16f, 0.05f},
                       {1.25f, 0.42f, 0.7f, 0.78f, 0.02f}}};
    // The reverse of a painted cabin: the shell itself is glass and the paint is a decal, a spine
    // that tapers from 0.34 to 0.06 towards the tail. The neon line goes on last, or the spine
    // would cover it.
    car.shells = {
        {canopy,
         kGlass,
         {{Top,
           kPaint,
           {{{-0.34f, 0.25f}, {0.34f, 0.25f}, {0.3f, -0.5f}, {0.06f, -2}, {-0.06f, -2}, {-0.3f, -0.5f}},
            0.14f}},
          {Top, kNeon, box({-0.02f, -2}, {0.02f, 0.1f})}}}};
    // The first two plates form one tail fin. The neon follows the fin's rear edge and must keep
    // the same x of 0.8 and the same closing 0.4, or it would part from the fin. It is 0.085 thick
    // against 0.07, so it shows on both faces.
    car.plates = {
        {0.8f, 0.07f, kPaint, {{{-1.1f, 0.98f}, {-2, 0.82f}, {-2.4f, 1.48f}, {-2.1f, 1.46f}}, 0.08f}, 0.4f},
        {0.8f, 0.085f, kNeon, {{{-2.1f, 0.98f}, {-2.41f, 1.49f}, {-2.33f, 1.49f}, {-2.06f, 1.02f}}}, 0.4f},
        {0.18f, 0.03f, kCarbon, {{{-1.9f, 0.24f}, {-2.36f, 0.26f}, {-2.15f, 0.42f}}}}};
    car.wings = {{{0.9f, 1.16f, -1.95f}, 0.24f, 0.03f, {-0.14f, -0.04f}, kCarbon},
                 {{0.82f, 0.29f, -1.85f}, 0.42f, 0.04f, {-0.06f, 0}, kCarbon},
                 {{0.9f, 0.14f, 2.2f}, 0.4f, 0, {0.28f, 0}, kCarbon}};
    car.barrels = {{{0.44f, 0.49f, -2.34f}, 0.125f, kNeon, kSteel}};
    car.mirror = {0.86f, 1, 0.55f};
    // Height 0.72 is the middle of the lamp bar, 0.67 to 0.77, and of its bright core.
    car.tailLamp = {0.66f, 0.72f, -2.26f};
    return car;
}

}  // namespace content::models
