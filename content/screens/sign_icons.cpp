/*
 * Draws small pictures as SVG text. Each function under icon:: returns shapes together with the
 * box they fill, and mirrored() and placed() wrap those shapes in a group without changing them.
 * Many fills name a gradient by its id, so a document that shows the icons must also hold the
 * definitions from svgGradients(). Later shapes paint over earlier ones, so their order within an
 * icon matters.
 */
#include <fmt/core.h>

#include "content/screens/icons.h"

namespace content::ui {

// SVG applies transforms from right to left: the flip sends x to -x, and the shift brings it back
// into the box as box.x - x. In the 70 wide arrow, the tip at 56 moves to 14.
Icon Icon::mirrored() const {
    return {fmt::format(R"svg(<g transform="translate({} 0) scale(-1 1)">{}</g>)svg", box.x, shapes), box};
}

// Read from the right, the box is centred on the origin, scaled, turned and moved to `centre`, so
// the icon turns about its own middle. The height follows from the width: the 70 by 100 arrow at
// width 35 is scaled by 0.5 and stands 50 high. box.x must not be zero.
std::string Icon::placed(engine::Vec2 centre, float width, float degrees) const {
    return fmt::format(
        R"svg(<g transform="translate({} {}) rotate({}) scale({}) translate({} {})">{}</g>)svg", centre.x,
        centre.y, degrees, width / box.x, -box.x / 2, -box.y / 2, shapes);
}

// Each gradient runs from `top` to `bottom` over the height of the shape that it fills. A straight
// upright or level line has no such area, so give it a plain colour.
std::string svgGradients() {
    struct Gradient {
        const char* name;
        unsigned top;
        unsigned bottom;
    };
    constexpr Gradient kGradients[] = {{"white", 0xffffff, 0xcfdfff},      {"gold", 0xfff06a, 0xffa312},
                                       {"darkgold", 0xf08a0a, 0xffc928},   {"silver", 0xffffff, 0x9fb4dc},
                                       {"darksilver", 0x7086b8, 0xbccdec}, {"bronze", 0xffc08a, 0xcf6428},
                                       {"darkbronze", 0xa8481a, 0xe88c48}, {"blue", 0x5fdcff, 0x1a74f0},
                                       {"darkblue", 0x1650c8, 0x2f9bff},   {"red", 0xff6f62, 0xdc1640},
                                       {"green", 0x9df548, 0x20b53c},      {"violet", 0xdc86ff, 0x7a2cec},
                                       {"night", 0x3c4a94, 0x1a2158},      {"flame", 0xfff06a, 0xff5a1c},
                                       {"glass", 0xc8f6ff, 0x3fa4f0},      {"slate", 0x4a58a8, 0x323e88}};
    std::string definitions;
    for (const Gradient& each : kGradients) {
        // Colours are padded to six digits, since 0x00ff00 would otherwise print as ff00, which
        // does not mean the same colour.
        definitions += fmt::format(R"(<linearGradient id="{}" x1="0%" y1="0%" x2="0%" y2="100%">
            <stop offset="0" stop-color="#{:06x}"/><stop offset="1" stop-color="#{:06x}"/></linearGradient>)",
                                   each.name, each.top, each.bottom);
    }
    return definitions;
}

Icon icon::gear() {
    std::string shapes;
    // Each bar crosses the whole wheel and makes two teeth, so four bars at 0, 45, 90 and 135
    // degrees give eight.
    for (int degrees = 0; degrees < 180; degrees += 45) {
        shapes += fmt::format(
            R"svg(<rect x="39" y="1" width="22" height="98" rx="6" fill="#eef4ff" transform="rotate({} 50 50)"/>)svg",
            degrees);
    }
    return {shapes + R"svg(<circle cx="50" cy="50" r="38" fill="#eef4ff"/>
        <circle cx="50" cy="50" r="26" fill="#b5c8f5"/><circle cx="50" cy="50" r="16" fill="#111743"/>)svg"};
}

Icon icon::calendar() {
    return {R"svg(<rect x="4" y="12" width="92" height="86" rx="15" fill="url(#white)"/>
        <path d="M4 40V27Q4 12 19 12H81Q96 12 96 27V40Z" fill="url(#red)"/>
        <path d="M29 7V22M71 7V22" stroke="#111743" stroke-width="14"/>
        <path d="M29 7V22M71 7V22" stroke="#fff" stroke-width="8"/>
        <path d="M30 68L45 82L72 54" fill="none" stroke="#20b53c" stroke-width="13"/>)svg"};
}

Icon icon::video() {
    return {R"svg(<rect width="100" height="78" rx="18" fill="url(#white)"/>
        <path d="M40 22L68 39L40 56Z" fill="#ec2647" stroke="#ec2647" stroke-width="9"/>)svg",
            {100, 78}};
}

Icon icon::cross() {
    return {R"svg(<path d="M16 16L84 84M84 16L16 84" stroke="#fff" stroke-width="28"/>)svg"};
}

Icon icon::tick() {
    return {R"svg(<path d="M13 44L38 68L87 14" fill="none" stroke="#fff" stroke-width="25"/>)svg", {100, 82}};
}

Icon icon::plus() {
    return {R"svg(<path d="M50 15V85M15 50H85" stroke="#fff" stroke-width="29"/>)svg"};
}

Icon icon::arrow() {
    return {R"svg(<path d="M18 14L56 50L18 86" fill="none" stroke="#fff" stroke-width="26"/>)svg", {70, 100}};
}

// The bow comes first so that the body, which starts at 41, hides its ends at 50. The curve peaks
// at 7.75, and half its stroke takes that to 0.75, just inside the box.
Icon icon::lock() {
    return {R"svg(<path d="M28 50V31C28 0 72 0 72 31V50" fill="none" stroke="#d5e1fa" stroke-width="14"/>
        <rect x="8" y="41" width="84" height="59" rx="14" fill="url(#gold)"/>
        <circle cx="50" cy="64" r="10" fill="#111743"/><path d="M50 66V83" stroke="#111743" stroke-width="9"/>)svg"};
}

Icon icon::music() {
    return {R"svg(<path d="M30 16L94 2V72H82V28L42 37V82H30Z" fill="url(#white)"/>
        <ellipse cx="23" cy="82" rx="19" ry="16" fill="#d9e6ff"/><ellipse cx="75" cy="72" rx="19" ry="16" fill="#d9e6ff"/>)svg"};
}

Icon icon::speaker() {
    return {R"svg(<path d="M5 36H22L48 13V87L22 64H5Z" fill="url(#white)" stroke="#eef4ff" stroke-width="7"/>
        <path d="M65 36Q75 50 65 64M80 20Q108 50 80 80" fill="none" stroke="#5fdcff" stroke-width="10"/>)svg"};
}

Icon icon::vibration() {
    return {R"svg(<rect x="25" y="3" width="50" height="94" rx="11" fill="url(#white)"/>
        <rect x="32" y="13" width="36" height="66" rx="4" fill="url(#blue)"/><circle cx="50" cy="88" r="4" fill="#111743"/>
        <path d="M12 26L4 38L12 50L4 62L12 74M88 26L96 38L88 50L96 62L88 74" fill="none" stroke="#ffe03d" stroke-width="7"/>)svg"};
}

// The fingertip lies near (39.5, 0.75), not at the middle of the box. To point at a spot with an
// upright hand, shift the centre given to placed() by about 10.5 and 64 units, times the scale.
Icon icon::finger() {
    return {R"svg(<path d="M29 12C29-3 50-3 50 12V42C54 34 66 36 67 46C72 39 83 42 83 52C89 47 99 51 99 60V80
            C99 96 92 102 89 112H40C34 100 16 88 4 70C-3 58 10 50 19 58L29 69Z" fill="url(#white)"/>
        <path d="M50 42V60M67 46V62M83 52V65" stroke="#111743" stroke-width="3.4"/>
        <rect x="34" y="108" width="61" height="20" rx="7" fill="url(#gold)" stroke="#111743" stroke-width="3.4"/>)svg",
            {100, 130}};
}

Icon icon::clock() {
    return {
        R"svg(<circle cx="50" cy="50" r="49" fill="url(#blue)"/><circle cx="50" cy="50" r="37" fill="url(#white)"/>
        <path d="M50 26V52L67 62" fill="none" stroke="#111743" stroke-width="9"/>)svg"};
}

Icon icon::gamepad() {
    return {
        R"svg(<path d="M26 2H74C94 2 100 34 100 54C100 74 80 74 70 52H30C20 74 0 74 0 54C0 34 6 2 26 2Z" fill="url(#white)"/>
        <path d="M27 18V38M17 28H37" stroke="#111743" stroke-width="8"/>
        <circle cx="78" cy="21" r="6.5" fill="#ec2647"/><circle cx="67" cy="34" r="6.5" fill="#1a7ff2"/>)svg",
        {100, 70}};
}

// The fold reuses the corners (62, 0) and (88, 26) of the sheet's cut edge, so move both together.
Icon icon::document() {
    return {R"svg(<path d="M20 0H62L88 26V90Q88 100 78 100H20Q10 100 10 90V10Q10 0 20 0Z" fill="url(#white)"/>
        <path d="M62 0V18Q62 26 70 26H88Z" fill="#8fb0f0"/>
        <path d="M26 30H46M26 50H72M26 66H72M26 82H56" stroke="#3a5bd0" stroke-width="7"/>)svg"};
}

Icon icon::bolt() {
    return {R"svg(<path d="M62 1L14 57H43L35 99L86 39H55Z" fill="url(#gold)"/>)svg"};
}

Icon icon::gauge() {
    return {R"svg(<path d="M10 84A49 49 0 1 1 90 84Z" fill="url(#white)"/>
        <path d="M18 62A33 33 0 0 1 62 25" fill="none" stroke="#1a7ff2" stroke-width="9"/>
        <path d="M50 60L76 38" stroke="#ec2647" stroke-width="9"/><circle cx="50" cy="60" r="10" fill="#111743"/>)svg",
            {100, 88}};
}

}  // namespace content::ui
