// The sky, the light and the fog. A camera uses its own atmosphere if it has one, otherwise that of the most
// recently enabled Environment on a layer that it sees, otherwise the plain daylight of the defaults.
#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

struct Atmosphere {
    // The sky is a gradient from the horizon up through `sky` to `zenith`, and down to `nadir`.
    Color zenith = rgb(0x1f63d6);
    Color sky = rgb(0x5fb0f5);  ///< About 20 degrees up.
    Color horizon = rgb(0xd3ecfa);
    Color nadir = rgb(0x6f9fc4);

    // The sun or the moon as it is seen.
    Vec3 sunDirection{-0.4f, 0.6f, 0.7f};  ///< Towards it; of any length.
    Color sunDisc = rgb(0xfffbe8);
    float sunSize = 3;                    ///< Radius in degrees; 0 for no disc.
    Color sunGlow = rgb(0xfff2cc, 0.4f);  ///< Spread wide over sky and fog; its opacity is its strength.

    int cloudCount = 0;  ///< Soft heaps above the horizon; about 20 make a fair day.
    Color cloudTop{1};   ///< Its opacity is that of the clouds.
    Color cloudBase = rgb(0xc2d6ee);
    int starCount = 0;
    int seed = 1;  ///< Places the clouds and stars.

    // The light. It need not come from the disc: a sun ahead would leave every face that is seen in shade.
    Vec3 lightDirection{-0.45f, 0.8f, -0.4f};  ///< Towards it; of any length.
    Color light = rgb(0x8f8878);
    Color ambientAbove = rgb(0x93a0b5);  ///< On faces that look up.
    Color ambientBelow = rgb(0x666a78);

    // Fog has the colour of the sky behind it, so whatever is fully fogged has melted away.
    float fogStart = 150;
    float fogEnd = 2500;

    bool operator==(const Atmosphere&) const = default;
    void describe(Archive& archive);
};

class Environment : public Component {
public:
    static constexpr std::string_view kTypeName = "Environment";

    Atmosphere atmosphere;

    void describe(Archive& archive) override;
};

}  // namespace engine
