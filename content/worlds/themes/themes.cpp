/*
 * Picks a map's theme from a table built once, and supplies the palette and model helpers that
 * theme functions call while that table is being filled. None of them may call themeOf, since
 * re-entering a static's initialisation is undefined.
 */
#include "content/worlds/themes/themes.h"

namespace content::worlds {

const Theme& themeOf(int mapIndex) {
    // The order decides which map gets which theme: with six themes, map index 8 gives 8 % 6 = 2,
    // neonCity.
    static const std::array<Theme, kThemeCount> themes{tropicalSea(), redCanyon(),      neonCity(),
                                                       snowPeaks(),   aboveTheClouds(), volcanoAtDusk()};
    return engine::at(themes, mapIndex % kThemeCount);
}

Palette colors(std::initializer_list<unsigned> codes) {
    Palette palette;
    for (const unsigned code : codes) palette.push_back(rgb(code));
    return palette;
}

std::vector<Model> stacks(const RockStyle& style, float radius,
                          const std::vector<std::optional<Model>>& crowns) {
    std::vector<Model> models;
    // Numbering runs on across lengths: with three crowns, the second crown at length 200 is model
    // 5.
    for (const float length : {100.0f, 200.0f, 330.0f, 500.0f}) {
        for (const auto& crown : crowns)
            models.push_back(stack(style, radius, length, static_cast<int>(models.size()) + 1, crown));
    }
    return models;
}

std::vector<Model> isles(const RockStyle& style, float radius,
                         const std::vector<std::optional<Model>>& crowns) {
    std::vector<Model> models;
    for (const auto& crown : crowns)
        models.push_back(floatingIsle(style, radius, static_cast<int>(models.size()) + 1, crown));
    return models;
}

std::vector<Model> clouds(Color top, Color base) {
    return {cloud(top, base, 1), cloud(top, base, 2), cloud(top, base, 3)};
}

}  // namespace content::worlds
