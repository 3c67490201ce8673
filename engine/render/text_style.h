// How letters are dressed. Lengths are in ems, so that one style serves every size.
#pragma once

#include "engine/assets/archive.h"

namespace engine {

struct TextStyle {
    Color top{1};  ///< The letters blend from this colour at their top to `bottom` at the baseline.
    Color bottom{1};
    Color outlineColor{0, 0, 0, 1};
    float outline = 0;   ///< Width.
    float shadow = 0;    ///< How far a copy of the outlined letters lies below them, in the outline's colour.
    float slant = 0;     ///< Sideways shift for each unit of height.
    float tracking = 0;  ///< Extra room between letters.

    bool operator==(const TextStyle&) const = default;
    void describe(Archive& archive) { archive(top, bottom, outlineColor, outline, shadow, slant, tracking); }
};

}  // namespace engine
