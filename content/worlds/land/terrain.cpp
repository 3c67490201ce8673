/*
 * Turns the facets of a site's relief into land and sea meshes, one pair for each square patch of
 * the plan. Facets are first sorted into patches, and then each mesh that isn't empty is hung
 * under the root. Altitude picks the land's colour from one tall texture, so the painter of that
 * texture and the vertices must share kStrataHeight.
 */
#include <algorithm>
#include <map>

#include "content/kit/noise.h"
#include "content/worlds/land/land.h"
#include "content/worlds/patterns.h"
#include "engine/render/ramp.h"

namespace content::worlds {
namespace {

using Facet = std::array<Ground, 3>;

constexpr float kStrataHeight = 1024;  ///< The altitude at the end of the strata's texture.
// The centres of the two texels across the strata's texture, so that flats and cliffs don't mix.
constexpr float kFlatColumn = 0.25f;
constexpr float kCliffColumn = 0.75f;

// Takes thicknesses off the altitude until it falls below 0. With a shore of 5 and layers of 10
// and 20 above, an altitude of 18 leaves 13, 3 and then -17, which is the second layer. The layers
// above must not be empty and must add up to more than 0, or the search has no end.
Color stratumAt(const std::vector<Stratum>& shore, const std::vector<Stratum>& above, float altitude) {
    for (const Stratum& stratum : shore) {
        if ((altitude -= stratum.thickness) < 0) return stratum.color;
    }
    for (int i = 0;; ++i) {
        if ((altitude -= cycle(above, i).thickness) < 0) return cycle(above, i).color;
    }
}

/// The land's colours by altitude, so that beaches and strata cut cleanly across the facets.
Ref<engine::Material> landMaterial(const LandStyle& style) {
    const auto paint = [&](Vec2 at) {
        return stratumAt(style.shore, at.x < 0.5f ? style.flats : style.cliffs, at.y * kStrataHeight);
    };
    engine::Material material;
    material.texture = engine::share(
        engine::Texture(engine::Image::painted(2, 2048, paint), engine::Texture::Wrap::Clamp, false));
    return engine::share(material);
}

Ref<engine::Material> seaMaterial(const LandStyle& style) {
    engine::Material material;
    material.shading = engine::Shading::Unlit;
    material.texture = patternTexture(style.seaPattern);
    material.uvScroll = style.seaDrift;
    material.sheen = 0.35f;
    return engine::share(material);
}

/// The facets of one patch of the plan, which is culled as a whole.
class Patch {
public:
    void addLand(const LandStyle& style, const Facet& facet) {
        const Vec3 normal = glm::normalize(
            glm::cross(facet[1].onLand() - facet[0].onLand(), facet[2].onLand() - facet[0].onLand()));
        // Steeper than cliffSlope degrees is a cliff: at 45, a normal whose y is below about 0.71.
        const float column = normal.y < std::cos(glm::radians(style.cliffSlope)) ? kCliffColumn : kFlatColumn;
        const glm::ivec2 key(facet[0].place + facet[1].place + facet[2].place);
        // One tint for the whole facet, in even steps towards the style's mottle: a noise of 0.6
        // gives 2 / 3.
        const Color mottle = glm::mix(kWhite, style.mottle, std::floor(hashNoise(key.x, key.y, 1) * 4) / 3);
        addFacet(land_, facet, [&](const Ground& corner) {
            land_.glow = style.shoreGlow > 0 ? 1 - corner.altitude / style.shoreGlow : 0;
            return land_.addVertex({corner.onLand(), mottle, {column, corner.altitude / kStrataHeight}},
                                   normal);
        });
    }

    void addSea(const LandStyle& style, const Facet& facet) {
        addFacet(sea_, facet, [&](const Ground& corner) {
            // Facets of a patch share their sea corners. The key compares exact floats, so a
            // corner must have the very same place in each facet that uses it.
            const auto [entry, isNew] = seaCorners_.try_emplace({corner.place.x, corner.place.y});
            const Color color = engine::sampleRamp(style.sea, -corner.altitude / Ground::kDeep);
            const Vec2 uv = glm::round(corner.place / style.seaTile * 256.0f) / 256.0f;
            if (isNew) entry->second = sea_.addVertex({corner.onSea(), color, uv}, kUp);
            return entry->second;
        });
    }

    const MeshBuilder& land() const { return land_; }
    const MeshBuilder& sea() const { return sea_; }

private:
    static void addFacet(MeshBuilder& mesh, const Facet& facet, const auto& vertex) {
        const std::array corners{vertex(facet[0]), vertex(facet[1]), vertex(facet[2])};
        mesh.addTriangle(corners[0], corners[1], corners[2]);
    }

    MeshBuilder land_;
    MeshBuilder sea_;
    std::map<std::pair<float, float>, std::uint32_t> seaCorners_;
};

// The side is part of the key, so that equal cells of the two grids stay apart. Near the road
// (500, -10) gives {256, 1, -1}; farther out it gives {768, 0, -1}.
std::array<int, 3> patchOf(const Ground& ground) {
    const int side = ground.fromRoad < 450 ? 256 : 768;
    const glm::ivec2 cell(glm::floor(ground.place / float(side)));
    return {side, cell.x, cell.y};
}

}  // namespace

Template terrain(const Site& site) {
    const LandStyle& style = site.theme.land;
    std::map<std::array<int, 3>, Patch> patches;
    for (const Facet& facet : site.relief.facets()) {
        Patch& patch = patches[patchOf(facet[0])];
        const auto [low, high] = std::minmax({facet[0].altitude, facet[1].altitude, facet[2].altitude});
        // A facet that crosses altitude 0 goes into both meshes, and one that lies flat at 0 into
        // the sea only.
        if (high > 0) patch.addLand(style, facet);
        if (low < 0 || high <= 0) patch.addSea(style, facet);
    }

    Template root("terrain");
    const Ref<engine::Material> land = style.peaks > 0 ? landMaterial(style) : nullptr,
                                sea = seaMaterial(style);
    for (const auto& [key, patch] : patches) {
        for (const auto& [mesh, material] : {std::pair(&patch.land(), land), {&patch.sea(), sea}}) {
            if (!mesh->empty()) addDrawn(root, mesh->build(), material).drawDistance = site.theme.air.fogEnd;
        }
    }
    return root;
}

}  // namespace content::worlds
