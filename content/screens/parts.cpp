/*
 * Assembles the building blocks of the screens in layers: box places an object, picture gives it a
 * sprite, plate and badge paint that sprite, and button makes it pressable. Captions, headings and
 * dialogs are composed from these. Functions that add a part return a reference to it, so a caller
 * can nest, tint or animate it in one expression. Indexes in the tree follow from the order of
 * calls, which nextChildIs checks and pads.
 */
#include "content/screens/parts.h"

namespace content::ui {

Template sheet(std::string name, float inset) {
    Template part(std::move(name));
    auto& rect = part.add<UiRect>();
    rect.anchorMin = Vec2(0);
    rect.anchorMax = Vec2(1);
    // With the anchors at opposite corners, size is the difference from the parent: an inset of 20
    // gives -40.
    rect.size = Vec2(-2 * inset);
    return part;
}

Template& box(Template& parent, std::string name, At at, Vec2 size) {
    Template& part = parent.addChild(std::move(name));
    part.pose.position = {at.x, at.y, 0};
    auto& rect = part.add<UiRect>();
    // Both anchors at one point make size absolute. A size of zero still serves as a group to hang
    // other parts on.
    rect.anchorMin = rect.anchorMax = at.anchor;
    rect.size = size;
    return part;
}

Template& picture(Template& parent, std::string name, At at, SpriteRef sprite, Vec2 size) {
    // The sprite's size has to be read here, before the next line moves the sprite away.
    Template& part = box(parent, std::move(name), at, size == Vec2(0) ? sprite->size : size);
    part.add<UiImage>().sprite = std::move(sprite);
    return part;
}

Template& badge(Template& parent, At at, const Icon& icon, float width) {
    return picture(parent, "icon", at, spriteOf(iconImage(icon, width)));
}

Template& plate(Template& parent, std::string name, At at, Vec2 size, const Plate& look) {
    // The size is passed on because the stored sprite may be much smaller than the plate it is
    // stretched to.
    return picture(parent, std::move(name), at, plateSprite(look, size), size);
}

Template& button(Template& parent, std::string name, At at, Vec2 size, const Plate& look) {
    Template& part = plate(parent, std::move(name), at, size, look);
    part.add<engine::Button>();
    return part;
}

Template& roundButton(Template& parent, std::string name, At at, float diameter, const Plate& look,
                      const Icon& icon) {
    Template& part = button(parent, std::move(name), at, Vec2(diameter), look.rounded(0.36f * diameter));
    // Raised by about half the lip, since the face sits that much above the middle of the plate.
    // The longer side of the icon takes about 0.56 of the diameter: a square icon on a button of
    // 116 is 2 * round(32.48) = 64 wide.
    badge(part, {0, look.lip / 2 - 1}, icon,
          2 * std::round(0.28f * diameter * icon.box.x / std::max(icon.box.x, icon.box.y)));
    return part;
}

Template& closeButton(Template& parent, std::string name, At at, float diameter) {
    return roundButton(parent, std::move(name), at, diameter, diameter < 100 ? kRed.thin() : kRed,
                       icon::cross());
}

Template& actionButton(Template& parent, std::string name, At at, Vec2 size, const Plate& look,
                       const Icon& icon, const Words& words) {
    Template& part = button(parent, std::move(name), at, size, look.rounded(44));
    const float iconWidth = 2 * std::round(0.29f * size.y);
    const float margin = 0.09f * size.x;
    badge(part, {margin + iconWidth / 2, 6, kLeft}, icon, iconWidth);
    // Moved right by half the icon so that the words centre in the space beside it. They have no
    // width limit, so long words can run over the edge of the button.
    caption(part, {iconWidth / 2 + 4, 5}, words, 0.32f * size.y);
    return part;
}

Template& text(Template& parent, std::string name, At at, std::string content, float size,
               const TextStyle& style, float room, UiText::Align align) {
    Template& part = box(parent, std::move(name), at, {room, size});
    auto& line = part.add<UiText>();
    line.text = std::move(content);
    line.size = size;
    line.style = style;
    line.align = align;
    return part;
}

Template& caption(Template& parent, At at, const Words& words, float size, const TextStyle& style,
                  UiText::Align align) {
    constexpr float kSmallestLegible = 25;
    // The lower limit applies below a size of about 54: 0.46 * 52 is 23.9, so the gloss is drawn
    // at 25.
    const float glossSize = std::max(0.46f * size, kSmallestLegible);
    // A style without an outline, such as kOnWhite, is used for the gloss as well, so no ink
    // outline appears around it.
    TextStyle gloss = style.outline > 0 ? kGloss : style;
    gloss.slant = style.slant;
    Template& part = box(parent, "caption", at);
    text(part, "chinese", {0, 0.54f * glossSize}, words.chinese, size, style, 0, align);
    text(part, "english", {0, -0.64f * size}, words.english, glossSize, gloss, 0, align);
    return part;
}

Template& heading(Template& parent, At at, const Words& words, const Plate& look) {
    Template& part = box(parent, "heading", at);
    badge(part, {-284, 64}, Icon{icon::flag().placed({55, 58}, 88, 24), Vec2(116)}.mirrored(), 200);
    badge(part, {284, 64}, Icon{icon::flag().placed({55, 58}, 88, 24), Vec2(116)}, 200);
    // Added after the flags so that the ribbon covers the lower ends of their poles.
    caption(plate(part, "ribbon", {}, {540, 168}, look.slanted()), {0, 5}, words, 66, kNumeral);
    return part;
}

Template& glow(Template& parent, At at, Vec2 size, Color color) {
    Template& part = picture(parent, "glow", at, glowSprite(), size);
    part.get<UiImage>().color = color;
    return part;
}

Template& turningRays(Template& parent, At at, float diameter, Color color) {
    Template& part = picture(parent, "rays", at, raysSprite(), Vec2(diameter));
    part.get<UiImage>().color = color;
    return animate(part, Motion::Spin, {}, 24);
}

Template& bar(Template& parent, std::string name, At at, Vec2 size, const Plate& look) {
    Template& track = plate(parent, "track", at, size, kGlass.round());
    Plate filling = look.round();
    filling.outline = filling.lip = 0;
    // The filling is the named child and leaves 6 units of track on each side. It starts empty.
    auto& image = plate(track, std::move(name), {}, size - 12.0f, filling).get<UiImage>();
    image.fill = UiImage::Fill::Rightward;
    image.fillAmount = 0;
    return track;
}

Template& chequers(Template& parent, At at, float opacity) {
    constexpr Vec2 kSquares{54, 2};
    constexpr Vec2 kSize{1080, 40};
    return picture(parent, "chequers", at, spriteOf(engine::Image::painted(kSize.x, kSize.y, [&](Vec2 uv) {
                       // Dividing 1080 by 54 and 40 by 2 gives squares of 20 units; change the two
                       // constants together.
                       const glm::ivec2 square = uv * kSquares;
                       const float fade = glm::smoothstep(0.0f, 0.3f, std::min(uv.x, 1 - uv.x));
                       return Color(1, 1, 1, (square.x + square.y) % 2 == 0 ? opacity * fade : 0);
                   })));
}

Template& logo(Template& parent, At at, float width) {
    const float size = width / 5.4f;
    Template& part = box(parent, "logo", at);
    const Plate lanes[] = {kRed, kGold, kGreen, kBlue};
    float x = -0.372f * width;
    for (Plate lane : lanes) {
        lane.outline = 0.04f * size;
        lane.lip = 0.08f * size;
        // Lanes are 0.245 of the width but only 0.238 apart, so neighbouring pictures overlap
        // slightly and the slanted plates look joined.
        plate(part, "lane", {x, -0.66f * size}, glm::round(Vec2(0.245f * width, 0.26f * size)),
              lane.slanted().rounded(8).thin());
        x += 0.238f * width;
    }
    text(part, "four", {-0.002f * width, 0}, "FOUR", size, kNumeral, 0, UiText::Align::Right);
    text(part, "lane", {0.008f * width, 0}, "LANE", size, kGoldNumeral, 0, UiText::Align::Left);
    return part;
}

Template& dialog(Template& parent, std::string name, float darkness) {
    Template& part = parent.addChild(sheet(std::move(name)));
    // Stays hidden until something activates it; until then the veil, which takes touches, is
    // inactive too.
    part.active = false;
    auto& veil = part.add<UiImage>();
    veil.color = rgb(0x080c2e, darkness);
    veil.takesTouches = true;
    return animate(part, Motion::FadeIn, {}, 0.12f);
}

Template& animate(Template& part, Motion kind, Vec2 amount, float seconds, float delay) {
    // Each call adds another motion, so a part can pop in and also sway.
    auto& motion = part.add<engine::UiMotion>();
    motion.kind = kind;
    motion.amount = amount;
    motion.seconds = seconds;
    motion.delay = delay;
    return part;
}

Template& popIn(Template& part, float delay) {
    return animate(part, Motion::PopIn, Vec2(0.35f), 0.3f, delay);
}

Icon iconOf(game::Goods goods) {
    // Whatever is neither money nor shield gets the nitro icon, so a new kind of goods needs its
    // own case here.
    return goods == game::Goods::Money    ? icon::coinHeap()
           : goods == game::Goods::Shield ? icon::shield()
                                          : icon::nitro();
}

void nextChildIs(Template& parent, int index) {
    // Too many children can't be mended by padding, so that case fails at once. With 3 children
    // and index 5, two spare objects fill places 3 and 4; if the count already equals the index,
    // nothing is added.
    if (std::ssize(parent.children) > index)
        engine::fail("\"{}\" already has a child {}", parent.name, index);
    while (std::ssize(parent.children) < index) parent.addChild("spare");
}

}  // namespace content::ui
