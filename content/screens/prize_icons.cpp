#include <fmt/core.h>

#include "content/screens/icons.h"

namespace content::ui {
namespace {

constexpr char kStarPath[] = "M50 7L63 35L93 39L71 60L77 90L50 75L23 90L29 60L7 39L37 35Z";

/// A stack of `count` coins seen from the side, standing on (x, y).
std::string coinStack(int x, int y, int count) {
    std::string shapes;
    for (int i = 0; i < count; ++i) {
        shapes += fmt::format(R"svg(<g transform="translate({} {})" stroke="#9c4a06" stroke-width="1.3">
            <path d="M-19-8V0C-19 11 19 11 19 0V-8Z" fill="#f79a10"/>
            <path d="M-12 0V4M-4 2V6M4 2V6M12 0V4" stroke="#cf6c08"/>
            <ellipse cy="-8" rx="19" ry="8" fill="url(#gold)"/>
            <ellipse cy="-8" rx="12" ry="4.5" fill="url(#darkgold)" stroke="none"/></g>)svg",
                              x + (i % 3 == 1 ? 1 : 0), y - 8 * i);
    }
    return shapes;
}

}  // namespace

Icon icon::coin() {
    return {
        fmt::format(R"svg(<circle cx="50" cy="50" r="49" fill="url(#gold)" stroke="#c96a08" stroke-width="2"/>
        <circle cx="50" cy="50" r="36" fill="url(#darkgold)"/>
        <g transform="translate(21 21) scale(.58)"><path d="{0}" transform="translate(0 6)" fill="#d97706" stroke="#d97706" stroke-width="9"/>
        <path d="{0}" fill="#fff6a0" stroke="#fff6a0" stroke-width="9"/></g>
        <path d="M12 36Q20 14 42 9" fill="none" stroke="#fff" stroke-width="5" opacity=".85"/>)svg",
                    kStarPath)};
}

Icon icon::coinHeap() {
    return {
        coinStack(58, 62, 6) + coinStack(21, 72, 4) + coinStack(99, 74, 3) + coin().placed({64, 68}, 46, -12),
        {120, 92}};
}

Icon icon::shield() {
    return {
        R"svg(<path d="M50 0Q70 13 93 14C95 56 84 84 50 100C16 84 5 56 7 14Q30 13 50 0Z" fill="url(#silver)"/>
        <path d="M50 12Q66 21 83 23C83 55 75 75 50 88C25 75 17 55 17 23Q34 21 50 12Z" fill="#1668f0"/>
        <path d="M50 12V88C25 75 17 55 17 23Q34 21 50 12Z" fill="#3fc4ff"/>
        <path d="M50 28L56 43L71 49L56 55L50 70L44 55L29 49L44 43Z" fill="#fff"/>)svg"};
}

Icon icon::nitro() {
    const Icon bottle{R"svg(<rect x="42" y="-2" width="16" height="20" fill="#9fb4dc"/>
        <rect x="34" y="-8" width="32" height="11" rx="4" fill="url(#gold)"/>
        <path d="M25 38C25 5 75 5 75 38V96Q75 107 64 107H36Q25 107 25 96Z" fill="url(#red)"/>
        <rect x="25" y="42" width="50" height="46" fill="#16258c"/>
        <path d="M25 42H75M25 88H75" stroke="#fff" stroke-width="3" stroke-linecap="butt"/>
        <path d="M33 34Q34 23 43 20" fill="none" stroke="#fff" stroke-width="5" opacity=".85"/>)svg" +
                      bolt().placed({50, 65}, 42)};
    return {bottle.placed({50, 49}, 87, 28)};
}

Icon icon::gift() {
    return {
        R"svg(<path d="M50 28C30-8 4 14 30 28ZM50 28C70-8 96 14 70 28Z" fill="#e88408" stroke="#ffd92e" stroke-width="8"/>
        <rect x="11" y="46" width="78" height="53" rx="8" fill="url(#red)"/><rect x="11" y="48" width="78" height="10" fill="#b01238"/>
        <rect x="3" y="29" width="94" height="23" rx="7" fill="#ff6a62"/><rect x="40" y="29" width="20" height="70" fill="url(#gold)"/>)svg"};
}

Icon icon::star(std::string_view gradient, std::string_view edge) {
    return {fmt::format(R"svg(<path d="{0}" fill="{2}" stroke="{2}" stroke-width="12"/>
        <path d="{0}" fill="url(#{1})"/>)svg",
                        kStarPath, gradient, edge),
            {100, 97}};
}

Icon icon::trophy() {
    return {fmt::format(
        R"svg(<path d="M24 15H6C4 38 16 48 32 50M76 15H94C96 38 84 48 68 50" fill="none" stroke="#ffb81c" stroke-width="8"/>
        <path d="M43 58H57Q56 74 66 80H34Q44 74 43 58Z" fill="url(#darkgold)"/>
        <path d="M21 4H79C80 42 70 64 50 65C30 64 20 42 21 4Z" fill="url(#gold)"/>
        <path d="M68 8H79C80 42 70 64 50 65Q69 52 68 8Z" fill="#f08a0a" opacity=".55"/>
        <rect x="17" y="1" width="66" height="9" rx="4" fill="#fff6a0"/>
        <path d="M29 17Q29 38 36 49" fill="none" stroke="#fff" stroke-width="4" opacity=".8"/>
        <path d="{}" transform="translate(36 19) scale(.28)" fill="#fff" stroke="#fff" stroke-width="8"/>
        <rect x="25" y="79" width="50" height="20" rx="5" fill="url(#violet)"/>
        <rect x="38" y="85" width="24" height="8" rx="2" fill="#ffe03d"/>)svg",
        kStarPath)};
}

Icon icon::flag() {
    constexpr int kColumns = 4;
    constexpr int kRows = 3;
    constexpr int kSquare = 20;
    constexpr int kWave[kColumns + 1] = {8, 2, 7, 13, 8};
    std::string shapes;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            shapes += fmt::format(R"(<path d="M{0} {1}l{2} {3}v{2}L{0} {4}Z" fill="{5}" stroke="{5}"/>)",
                                  16 + column * kSquare, kWave[column] + row * kSquare, kSquare,
                                  kWave[column + 1] - kWave[column], kWave[column] + (row + 1) * kSquare,
                                  (row + column) % 2 == 0 ? "#fff" : "#27306e");
        }
    }
    return {shapes + R"svg(<path d="M12 8V95" stroke="#ffc928" stroke-width="9"/>)svg"};
}

Icon icon::car() {
    return {R"svg(<path d="M9 10L12 19H17L15 10Z" fill="#9fb4dc"/><path d="M1 5L20 8L19 12H3Z" fill="#fff"/>
        <path d="M2 19Q12 16 24 15C42 2 64 0 82 15Q108 18 118 29Q120 35 117 41H7Q1 33 2 19Z" fill="url(#red)"/>
        <path d="M36 16C48 7 64 6 76 18Z" fill="url(#glass)" stroke="#111743" stroke-width="1.6"/>
        <path d="M51 10L49 16" stroke="#111743" stroke-width="2.4"/>
        <path d="M8 20Q50 18 98 21" fill="none" stroke="#fff" stroke-width="1.6" opacity=".55"/>
        <path d="M43 26H80L77 30H45Z" fill="#fff"/><path d="M42 37H80V41H42Z" fill="#27306e"/>
        <path d="M104 23Q112 26 115 30L106 28Z" fill="#fff6a0"/><path d="M2 22H10L8 26H2Z" fill="#ffb81c"/>
        <circle cx="27" cy="35" r="13.5" fill="#111743"/><circle cx="94" cy="35" r="13.5" fill="#111743"/>)svg" +
                wheel().placed({27, 35}, 25) + wheel().placed({94, 35}, 25),
            {120, 49}};
}

Icon icon::wheel() {
    std::string shapes = R"svg(<circle cx="50" cy="50" r="49" fill="url(#night)"/>
        <circle cx="50" cy="50" r="32" fill="#111743" stroke="#e3ecff" stroke-width="8"/>)svg";
    for (int degrees = 0; degrees < 360; degrees += 72) {
        shapes += fmt::format(
            R"svg(<path d="M50 50V20" stroke="#e3ecff" stroke-width="10" transform="rotate({} 50 50)"/>)svg",
            degrees);
    }
    return {shapes + R"svg(<circle cx="50" cy="50" r="8" fill="#ffb81c"/>)svg"};
}

Icon icon::paint() {
    return {
        R"svg(<path d="M50 0C62 22 86 40 86 64C86 112 14 112 14 64C14 40 38 22 50 0Z" fill="url(#violet)"/>
        <path d="M15 72Q32 58 50 70T86 66C84 111 20 111 15 72Z" fill="#ff4f9a"/>
        <path d="M28 54Q31 42 41 31" fill="none" stroke="#fff" stroke-width="7" opacity=".85"/>)svg"};
}

Icon icon::medal(std::string_view metal, std::string_view darkMetal) {
    const Icon wing{fmt::format(R"svg(<g fill="url(#{})" stroke="#111743" stroke-width="1.6">
        <path d="M70 62H32Q34 78 52 79H70Z"/><path d="M70 44H16Q18 63 40 64H70Z"/><path d="M70 26L1 20Q2 45 28 47H70Z"/></g>)svg",
                                metal),
                    {180, 120}};
    return {
        R"svg(<path d="M64 80L54 116L70 110L80 119L90 88L100 119L110 110L126 116L116 80Z" fill="url(#red)"/>)svg" +
            wing.shapes + wing.mirrored().shapes +
            fmt::format(
                R"svg(<circle cx="90" cy="50" r="48" fill="url(#{})" stroke="#111743" stroke-width="2.4"/>
        <circle cx="90" cy="50" r="37" fill="url(#{})"/>
        <path d="M51 35Q59 14 80 9" fill="none" stroke="#fff" stroke-width="3.5" opacity=".9"/>)svg",
                metal, darkMetal),
        wing.box};
}

}  // namespace content::ui
