/*
 * Composes the loading screen from back to front: sky, rays, most of the clouds, poster, two more
 * clouds, logo, tips, and the bar with its status line. Parts added later cover earlier ones, so
 * the order of the calls sets the depth. The clouds share one sprite.
 */
#include "content/screens/parts.h"
#include "content/screens/poster.h"
#include "content/screens/screens.h"
#include "game/data/layout.h"

namespace content {
namespace {

using namespace ui;

struct Cloud {
    At at;
    float scale;
    float opacity = 1;
};

void addClouds(Template& screen, const SpriteRef& sprite, const std::vector<Cloud>& clouds) {
    for (const Cloud& cloud : clouds) {
        Template& part = picture(screen, "cloud", cloud.at, sprite, sprite->size * cloud.scale);
        part.get<UiImage>().color.a = cloud.opacity;
        // The last two numbers depend on the cloud, 6.2 and -2.1 for the first, so that the clouds
        // do not all sway alike.
        animate(part, Motion::Sway, {14, 0}, 5 + 2 * cloud.scale, cloud.at.x / 200);
    }
}

/// One thing that a player should know, under a picture of it.
void addTip(Template& screen, float x, const Icon& sign, const Words& words) {
    Template& tip = plate(screen, "tip", {x, 370, kBottom}, {316, 176}, kGlass);
    // The width that makes any sign 120 high. Its middle is 78 above that of the plate, so it
    // sticks out 50 over the upper edge.
    badge(tip, {0, 78}, sign, 120 * sign.box.x / sign.box.y);
    caption(tip, {0, -30}, words, 40);
}

}  // namespace

engine::Template loadingScreen() {
    Template screen = sheet("Loading");
    screen.get<UiRect>().order = order::kLoading;
    auto& sky = screen.add<UiImage>();
    sky.sprite = gradientSprite({rgb(0x1838c8), rgb(0x1f86f5), rgb(0x6fdcff), rgb(0x3a5ce0), rgb(0x1a2488)});
    sky.takesTouches = true;

    const SpriteRef cloud = cloudSprite();
    turningRays(screen, {30, 120}, 1500, rgb(0xffffff, 0.6f));
    addClouds(screen, cloud,
              {{{-420, 330}, 0.6f, 0.7f},
               {{450, 420}, 0.45f, 0.6f},
               {{-1000, 480}, 1, 0.7f},
               {{-1350, -80}, 1.3f},
               {{1050, 260}, 1.2f, 0.8f},
               {{1400, -200}, 1},
               {{-400, -110}, 1.1f},
               {{380, -110}, 1.1f}});
    picture(screen, "poster", {0, 50}, loopPoster());
    addClouds(screen, cloud, {{{-620, -340}, 1}, {{620, -300}, 0.9f}});
    animate(logo(screen, {0, 730}, 920), Motion::Sway, {0, 8}, 3);

    // Three plates of 316 at steps of 336 leave gaps of 20 and span 988, the width of the bar
    // below.
    addTip(screen, -336, icon::finger(), {"滑动变道", "SWIPE TO STEER"});
    addTip(screen, 0, icon::nitro(), {"氮气加速", "NITRO BOOSTS"});
    addTip(screen, 336, icon::shield(), {"护盾防爆", "SHIELDS SAVE YOU"});
    bar(screen, game::scene_name::kLoadingBar, {0, 196, kBottom}, {988, 64}, kGold);
    text(screen, "status", {0, 112, kBottom}, "加载中 · LOADING", 38, kGloss);
    return screen;
}

}  // namespace content
