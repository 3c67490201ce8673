// The shaders of everything in the world. A software driver pays for each pixel, so light and fog are worked
// out at the vertices, and all that is left to a plain pixel is `texel * multiply + add`. Colours come out
// premultiplied by their opacity, which lets one blend mode serve both see-through and additive surfaces.
// TEXTURED and GLOSSY choose the variant.
#pragma once

#include "engine/core/math.h"

namespace engine::gl {

/// Mirrors the block `Air` below.
struct AirBlock {
    // The struct is uploaded byte for byte. In std140 a vec4 takes 16 bytes and needs no padding,
    // so these twelve fill 192 bytes in the block's order. A member added, moved or made smaller
    // here has to change in the block too.
    Vec4 zenith, sky, horizon, nadir;
    // The shaders take dot products with `toSun.xyz` as cosines, so it has to be of unit length.
    // The alpha of `sunGlow` is the strength of the glow.
    Vec4 toSun, sunGlow, sunDisc;
    // A normal that points straight up gets all of `ambientAbove`, one straight down all of
    // `ambientBelow`, and a level one half of each.
    Vec4 toLight, light, ambientAbove, ambientBelow;
    // With a start of 100 and a depth of 400 it holds 100 and 1/400. At a range of 300 the depth
    // is 0.5, and the fog 0.5 * (1.5 - 0.125) = 0.69.
    Vec4 fogRange;
};

// Goes before both stages, so that they declare the same block, as linking demands. `upperSky`
// takes the sine of the height above the horizon. The sky's colour is reached at 1/2.6, about
// 0.38; the zenith's sets in at 0.17 and is full at 1. Below the horizon both shares are clamped
// to 0, which leaves the horizon's colour.
inline constexpr char kSurfaceShared[] = R"(
layout(std140) uniform Air {
    vec4 zenith, sky, horizon, nadir;
    vec4 toSun, sunGlow, sunDisc;
    vec4 toLight, light, ambientAbove, ambientBelow;
    vec4 fogRange;  // Where it starts, and one over its depth.
};

float easeOut(float t) {
    t = clamp(t, 0.0, 1.0);
    return t * (2.0 - t);
}

vec3 upperSky(float height) {
    return mix(mix(horizon.rgb, sky.rgb, easeOut(height * 2.6)), zenith.rgb, easeOut(height * 1.2 - 0.2));
}
)";

// `style.w` scales only the clip position: the point moves along its line of sight, so its depth
// changes but neither its place on the screen nor its fog. Sheen takes its share from what fog has
// left, so the sum stays within 1 for a sheen up to 1. With an opacity of 0.5 and fog of 0.25, the
// lit colour is multiplied by 0.375 and the sky by 0.125. An additive surface has `style.y` at 0,
// so its alpha and haze vanish and fog only dims it.
inline constexpr char kSurfaceVertex[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 normalAndGlow;
layout(location = 2) in vec2 uv;
layout(location = 3) in vec4 color;

uniform mat4 clipFromWorld;
uniform mat4 worldFromMesh;  // The world's origin is at the camera.
uniform mat3 normalFromMesh;
uniform vec4 baseColor;
uniform vec4 emission;    // Alpha: 1 if unlit.
uniform vec4 style;       // Least opacity; how much it hides what is behind; 1 if two-sided; depth scale.
uniform vec4 uvAndFog;    // Texture offset; least and most fog.
uniform float sheen;

out vec4 multiply;
#if TEXTURED || GLOSSY
out vec3 add;
#endif
#if TEXTURED
out vec2 texelAt;
#endif
#if GLOSSY
out vec4 normalAndClarity;
out vec3 sight;
out vec3 albedo;
#endif

vec3 skyTowards(vec3 direction) {
    vec3 gradient = mix(upperSky(direction.y), nadir.rgb, smoothstep(0.0, 0.55, -direction.y));
    float near = max(dot(direction, toSun.xyz), 0.0);
    near *= near;
    near *= near;
    float nearer = near * near;
    vec3 glowing = sunGlow.rgb + 0.7 * gradient * (1.0 - sunGlow.rgb);  // Plain yellow over blue would be grey.
    return mix(gradient, glowing, sunGlow.a * (0.45 * near + 0.55 * nearer * nearer));
}

void main() {
    vec3 world = (worldFromMesh * vec4(position, 1.0)).xyz;
    gl_Position = clipFromWorld * vec4(world * style.w, 1.0);

    float range = max(length(world), 1e-4);
    vec3 direction = world / range;
    vec3 normal = normalize(normalFromMesh * normalAndGlow.xyz);
    if (dot(normal, direction) * style.z > 0.0) normal = -normal;

    vec3 lighting = mix(ambientBelow.rgb, ambientAbove.rgb, normal.y * 0.5 + 0.5) +
                    light.rgb * max(dot(normal, toLight.xyz) * 0.85 + 0.15, 0.0);
    lighting = mix(lighting, vec3(1.0), max(normalAndGlow.w, emission.a)) + emission.rgb;

    float depth = clamp((range - fogRange.x) * fogRange.y, 0.0, 1.0);
    float fog = clamp(depth * (1.5 - 0.5 * depth * depth), uvAndFog.z, uvAndFog.w);

    // Sheen veils the surface as fog does, but with the sky of the mirrored direction.
    float grazing = 1.0 - abs(dot(normal, direction));
    float mirrored = sheen * grazing * grazing * grazing * (1.0 - fog);
    fog += mirrored;
    direction = normalize(mix(direction, reflect(direction, normal), mirrored / max(fog, 1e-4)));

    vec4 base = baseColor * color;
    float opacity = max(base.a, style.x);
    multiply = vec4(base.rgb * lighting * (1.0 - fog), style.y) * opacity;
    vec3 haze = skyTowards(direction) * (fog * multiply.a);
#if TEXTURED || GLOSSY
    add = haze;
#else
    multiply.rgb += haze;
#endif
#if TEXTURED
    texelAt = uv + uvAndFog.xy;
#endif
#if GLOSSY
    normalAndClarity = vec4(normal, (1.0 - fog) * max(color.a, style.x));
    sight = world;
    albedo = base.rgb;
#endif
}
)";

// The haze is added after the coat, so that reflections do not cover it, and is multiplied by the
// texel's alpha, so that clear texels stay clear. `clarity` fades the coat as fog thickens.
// `falloff` is 0 at 0 and 1 at 1; its divisor, `n * (1 - x) + x`, stays above zero only for `n`
// above zero. The normal is normalized again because interpolation between vertices shortens it.
inline constexpr char kSurfaceFragment[] = R"(
in vec4 multiply;
#if TEXTURED || GLOSSY
in vec3 add;
#endif
#if TEXTURED
in vec2 texelAt;
uniform sampler2D picture;
#endif
out vec4 result;

#if GLOSSY
in vec4 normalAndClarity;
in vec3 sight;
in vec3 albedo;
uniform vec4 coat;     // Gloss; reflectivity; metallic; tightness of the highlight.
uniform vec4 rim;
uniform vec2 rimShape; // Thinness; how much the coat hides what is behind.

// Close to pow(x, n) for x from 0 to 1, at a fraction of the cost.
float falloff(float x, float n) {
    return x / (n - n * x + x);
}

// The sky above a dark ground, with one bright band, as of cloud, that draws out the shape of a panel.
vec3 surroundings(vec3 ray) {
    float sharpness = 1.5 + 14.0 * coat.x * coat.x;
    float band = clamp((0.16 - abs(ray.y + 0.22 * ray.x - 0.62)) * sharpness, 0.0, 1.0);
    vec3 above = upperSky(ray.y) + light.rgb * (0.55 * band);
    vec3 below = ambientBelow.rgb * (0.42 - 0.25 * ray.y);
    return mix(below, above, clamp(ray.y * sharpness + 0.5, 0.0, 1.0));
}

vec4 coated(vec4 surface, vec3 metalColor) {
    vec3 normal = normalize(normalAndClarity.xyz);
    vec3 direction = normalize(sight);
    float facing = dot(normal, direction);
    vec3 ray = direction - 2.0 * facing * normal;
    float edge = 1.0 - min(abs(facing), 1.0);

    vec3 mirrored = surroundings(ray);
    float shine = dot(mirrored, vec3(0.35, 0.5, 0.15));
    vec3 metal = metalColor * (mix(mirrored, vec3(shine), 0.55) * 1.05 + 0.22);
    float key = falloff(clamp(dot(ray, toLight.xyz), 0.0, 1.0), coat.w);
    float glint = falloff(clamp(dot(ray, toSun.xyz), 0.0, 1.0), coat.w * 2.0);
    vec3 highlight = (light.rgb * (2.2 * key * key) + sunDisc.rgb * (glint * glint)) * (0.15 + 0.85 * coat.x);

    float clarity = normalAndClarity.w;
    float mirror = coat.y * (0.6 + 2.2 * edge * edge * edge * (1.0 - coat.y) + 0.4 * coat.y) * clarity;
    float glow = rim.a * falloff(edge * edge, rimShape.x) * clarity;
    vec3 body = mix(surface.rgb, metal * (clarity * surface.a), coat.z);

    // The coat adds more than it takes away, which keeps paint rich instead of milky.
    return vec4(body * (1.0 - mirror * (0.35 + 0.65 * coat.y)) + mirrored * mirror + highlight * clarity + rim.rgb * glow,
                surface.a + (1.0 - surface.a) * min(mirror + glow, 1.0) * rimShape.y);
}
#endif

void main() {
    vec4 texel = vec4(1.0);
#if TEXTURED
    texel = texture(picture, texelAt);
#endif
    result = texel * multiply;
#if GLOSSY
    result = coated(result, albedo * texel.rgb);
#endif
#if TEXTURED || GLOSSY
    result.rgb += add * texel.a;
#else
    // Less than one step of noise, against bands in the sky.
    result.rgb += (fract(dot(gl_FragCoord.xy, vec2(0.75487767, 0.56984029))) - 0.5) * (0.9 / 255.0);
#endif
}
)";

}  // namespace engine::gl
