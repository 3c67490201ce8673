// The parts that screens are put together from. Each function adds one child to `parent` and returns it, so
// the order of the calls is the order of the children. Lengths are canvas units, y up.
#pragma once

#include "content/screens/painting.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_motion.h"
#include "engine/ui/ui_text.h"
#include "game/ui/screen_layout.h"

namespace content::ui {

using engine::Template;
using engine::UiImage;
using engine::UiRect;
using engine::UiText;
using Motion = engine::UiMotion::Kind;

/// Where a part's centre lies: `x` and `y` away from a point of its parent.
struct At {
    float x = 0;
    float y = 0;
    Vec2 anchor{0.5f};
};

inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// The strip along the bottom that belongs to the banner advert.
inline constexpr float kBannerHeight = 150;

/// A fixed label: Chinese, and its gloss in English.
struct Words {
    std::string chinese;
    std::string english;
};

/// An object that covers its parent, less `inset` on each side.
Template sheet(std::string name, float inset = 0);

Template& box(Template& parent, std::string name, At at = {}, Vec2 size = Vec2(0));

/// At the sprite's own size unless another is given.
Template& picture(Template& parent, std::string name, At at, SpriteRef sprite, Vec2 size = Vec2(0));
Template& badge(Template& parent, At at, const Icon& icon, float width);
Template& plate(Template& parent, std::string name, At at, Vec2 size, const Plate& look);
Template& button(Template& parent, std::string name, At at, Vec2 size, const Plate& look);
Template& roundButton(Template& parent, std::string name, At at, float diameter, const Plate& look,
                      const Icon& icon);
Template& closeButton(Template& parent, std::string name, At at, float diameter = 124);

/// A wide button with an icon to the left of its words.
Template& actionButton(Template& parent, std::string name, At at, Vec2 size, const Plate& look,
                       const Icon& icon, const Words& words);

/// `room` is the width that the text shrinks to fit; 0 sets no limit.
Template& text(Template& parent, std::string name, At at, std::string content, float size,
               const TextStyle& style = kLabel, float room = 0, UiText::Align align = UiText::Align::Centre);

/// Chinese of `size` with the English line beneath. With Align::Left, `at` is the left end.
Template& caption(Template& parent, At at, const Words& words, float size, const TextStyle& style = kLabel,
                  UiText::Align align = UiText::Align::Centre);

/// A slanted ribbon between two chequered flags.
Template& heading(Template& parent, At at, const Words& words, const Plate& look = kRed);

Template& glow(Template& parent, At at, Vec2 size, Color color);
Template& turningRays(Template& parent, At at, float diameter, Color color);

/// A track with a bar, named `name`, that fills from the left. Returns the track.
Template& bar(Template& parent, std::string name, At at, Vec2 size, const Plate& look);

/// A chequered line as wide as the design area, which fades towards its ends.
Template& chequers(Template& parent, At at, float opacity);

/// The game's name over its four lanes, `width` wide.
Template& logo(Template& parent, At at, float width);

/// A hidden sheet that darkens the screen and takes every touch.
Template& dialog(Template& parent, std::string name, float darkness = 0.74f);

/// Returns `part`.
Template& animate(Template& part, Motion kind, Vec2 amount, float seconds, float delay = 0);
Template& popIn(Template& part, float delay = 0);

Icon iconOf(game::Goods goods);

/// Makes sure that the next child of `parent` has the index that the game expects; empty objects fill any
/// gap.
void nextChildIs(Template& parent, int index);

}  // namespace content::ui
