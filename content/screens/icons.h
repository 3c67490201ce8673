// The icons, as SVG shapes. They need no outline of their own: `iconImage` adds it. A fill may name one of
// the shared gradients, such as url(#gold).
#pragma once

#include <string>

#include "engine/core/math.h"

namespace content::ui {

struct Icon {
    std::string shapes;
    engine::Vec2 box{100};  ///< The shapes lie between the origin and this corner, y down.

    Icon mirrored() const;

    /// The shapes, for use in another icon: their middle at `centre`, `width` wide, turned clockwise.
    std::string placed(engine::Vec2 centre, float width, float degrees = 0) const;
};

std::string svgGradients();

namespace icon {
// Goods and prizes.
Icon coin();
Icon coinHeap();
Icon shield();
Icon nitro();
Icon gift();
Icon star(std::string_view gradient = "gold", std::string_view edge = "#ffb018");
Icon trophy();
Icon flag();
Icon car();
Icon wheel();
Icon paint();

/// A winged disc of the gradient `metal`, with room for a numeral.
Icon medal(std::string_view metal, std::string_view darkMetal);

// Signs.
Icon gear();
Icon calendar();
Icon video();
Icon cross();
Icon tick();
Icon plus();
Icon arrow();  ///< To the right.
Icon lock();
Icon music();
Icon speaker();
Icon vibration();
Icon finger();
Icon clock();
Icon gamepad();
Icon document();
Icon bolt();
Icon gauge();
}  // namespace icon

}  // namespace content::ui
