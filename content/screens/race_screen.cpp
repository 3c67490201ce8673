#include "content/screens/parts.h"
#include "content/screens/screens.h"
#include "game/data/layout.h"

namespace content {
namespace {

using namespace ui;
using engine::Image;
namespace layout = game::race_layout;

constexpr int kDialSize = 300;
constexpr float kDialSweep = 260;  ///< Degrees, centred on straight up.
constexpr float kControlHeight = kBannerHeight + 190;

/// Paints a picture of the dial's size; `shade` gets pixels from the middle and the share of the sweep.
template <class Shade>
SpriteRef dialSprite(Shade shade) {
    return spriteOf(Image::painted(kDialSize, kDialSize, [&](Vec2 uv) {
        const Vec2 point = (uv - 0.5f) * float{kDialSize};
        return shade(glm::length(point), glm::degrees(std::atan2(point.x, -point.y)) / kDialSweep + 0.5f);
    }));
}

/// How much of a pixel the blocks of the dial's scale cover.
float scaleCover(float radius, float share) {
    constexpr float kBlocks = 16;
    const float blockLength = glm::radians(kDialSweep) * radius / kBlocks;
    const float intoBlock = (0.5f - std::abs(glm::fract(share * kBlocks) - 0.5f)) * blockLength;
    const float inner = 112 - 16 * share;
    return share > 0 && share < 1 ? cover(std::max({radius - 132, inner - radius, 2 - intoBlock})) : 0;
}

void addDial(Template& panel) {
    const SpriteRef face = dialSprite([](float radius, float share) {
        Color color = glm::mix(rgb(0x22308a, 0.8f), faded(kInk, 0.88f), std::min(radius / 110, 1.0f));
        color = over(rgb(0x6f86e0, 0.4f * scaleCover(radius, share)), color);
        color = over(rgb(0xdce9ff, cover(139 - radius)), color);
        return faded(over(faded(kInk, cover(144 - radius)), color), cover(radius - 149));
    });
    const SpriteRef lit = dialSprite([](float radius, float share) {
        const Color cool = glm::mix(rgb(0x2fe0ff), rgb(0x9df548), glm::smoothstep(0.0f, 0.4f, share));
        const Color warm = glm::mix(rgb(0xffe03d), rgb(0xff3448), glm::smoothstep(0.6f, 0.95f, share));
        return faded(glm::mix(cool, warm, glm::smoothstep(0.35f, 0.6f, share)), scaleCover(radius, share));
    });
    Template& dial = picture(panel, "dial", {184, kControlHeight, kBottomLeft}, face);
    animate(dial, Motion::SlideIn, {-340, 0}, 0.4f);
    auto& reading = picture(dial, layout::kDial, {}, lit).get<UiImage>();
    reading.fill = UiImage::Fill::Clockwise;
    reading.fillAmount = 0;
    reading.arcStart = -kDialSweep / 2;
    reading.arcSweep = kDialSweep;
    text(dial, layout::kSpeedText, {0, 4}, "0", 92, kNumeral, 176);
    text(dial, "unit", {0, -82}, "km/h", 32, kQuiet);
}

void addStanding(Template& panel) {
    Template& top = animate(panel.addChild(sheet("standing")), Motion::SlideIn, {0, 240}, 0.4f);
    Template& track = bar(top, layout::kProgress, {-20, -76, kTop}, {560, 48}, kGold);
    badge(track, {14, 16, kRight}, icon::flag(), 92);
    text(track, layout::kLevelText, {0, -66}, "", 48, kNumeral, 420);

    Template& rank = plate(top, "rank", {-116, -112, kTopRight}, {200, 132}, kGlass.slanted());
    text(rank, layout::kRankText, {-30, 6}, "6", 148, kGoldNumeral);
    text(rank, "field", {48, -20}, fmt::format("/{}", game::kCarCount), 54, kNumeral);
    text(rank, "label", {-12, -26, kBottom}, "名次 RANK", 28, kGloss);
}

void addNitroButton(Template& panel) {
    Plate look = kGold.round();
    look.top = rgb(0xffc62e);
    look.bottom = rgb(0xff5a1c);
    look.lipColor = rgb(0xb02f10);
    Template& nitro =
        button(panel, layout::kNitroButton, {-166, kControlHeight - 10, kBottomRight}, Vec2(256), look);
    animate(nitro, Motion::SlideIn, {340, 0}, 0.4f);
    plate(nitro, "lens", {0, 7}, Vec2(196), Plate{rgb(0x1a2488), rgb(0x2f6bf0), {}, 1000, 5, 0, 0, 0});
    glow(nitro, {0, 4}, Vec2(200), rgb(0x8ff0ff, 0.9f));
    badge(nitro, {0, 20}, icon::nitro(), 176);
    text(plate(nitro, "tag", {0, 22, kBottom}, {236, 58}, kGlass.round()), "label", {}, "氮气 NITRO", 31,
         kGloss);
    Template& count = plate(nitro, "count", {88, 96}, Vec2(92), kBlue.thin().round());
    text(count, layout::kNitroText, {0, 3}, "0", 56, kNumeral, 64);
    animate(badge(nitro, {-92, 96}, icon::video(), 100), Motion::Pulse, Vec2(0.12f), 0.9f).name =
        layout::kVideoHint;
}

void addRankBadges(Template& card) {
    const Icon medals[] = {icon::medal("gold", "darkgold"), icon::medal("silver", "darksilver"),
                           icon::medal("bronze", "darkbronze"), icon::medal("blue", "darkblue")};
    const char* const ordinals[game::kCarCount] = {"1ST", "2ND", "3RD", "4TH", "5TH", "6TH"};
    Template& badges = box(card, "badges", {0, 30, kTop});
    for (int rank = 1; rank <= game::kCarCount; ++rank) {
        Template& place = box(badges, "badge");
        place.active = false;
        Template& medal = popIn(badge(place, {}, medals[std::min(rank, 4) - 1], 460), 0.15f);
        text(medal, "numeral", {-2, 28}, std::to_string(rank), 156, kNumeral);
        text(place, "place", {0, -196}, fmt::format("第{}名 · {} PLACE", rank, ordinals[rank - 1]), 46);
    }
}

void addResult(Template& panel) {
    Template& stage = box(dialog(panel, "result", 0), "stage", {0, kBannerHeight + 344, kBottom});
    Template& card = animate(plate(stage, "card", {}, {1032, 660}, kCard), Motion::SlideIn, {0, -500}, 0.35f);
    turningRays(card, {0, 56, kTop}, 640, rgb(0xfff3b0, 0.7f));

    nextChildIs(card, layout::kRewardText[3]);
    Template& reward = plate(card, "reward", {0, 12}, {840, 150}, kWell);
    text(reward, "amount", {170, 0}, "0", 116, kGoldNumeral, 240, UiText::Align::Left);
    badge(reward, {-30, 0}, icon::coin(), 116);
    caption(reward, {-240, 0}, {"奖励", "REWARD"}, 54);

    nextChildIs(card, layout::kTake.back());
    actionButton(card, "take", {-246, 138, kBottom}, {348, 160}, kGreen, icon::tick(), {"领取", "CLAIM"});
    animate(actionButton(card, "take double", {184, 138, kBottom}, {472, 160}, kGold, icon::video(),
                         {"双倍领取", "CLAIM ×2"}),
            Motion::Pulse, Vec2(0.03f), 1.1f);
    nextChildIs(card, layout::kBadges.back());
    addRankBadges(card);
}

void addVictory(Template& panel) {
    Template& banner = popIn(box(panel, "victory", {0, -456, kTop}), 0.3f);
    banner.active = false;
    turningRays(banner, {0, 110}, 560, rgb(0xffe66a, 0.85f));
    badge(banner, {0, 160}, icon::trophy(), 200);
    heading(banner, {}, {"胜 利", "VICTORY"});
}

/// The pulse of a respawn: a cool light that rises from the rim of the screen. The middle, where the car is
/// put back on the road, stays clear, so the frame keeps its colours while it pulses.
SpriteRef respawnGlow() {
    return spriteOf(Image::painted(64, 128, [](Vec2 uv) {
        const Vec2 out = glm::abs(uv - 0.5f) * 2.0f;
        const float rim =
            glm::smoothstep(0.4f, 1.2f, glm::length(out) * 0.6f + std::max(out.x, out.y) * 0.5f);
        return faded(glm::mix(rgb(0xb8f6ff), rgb(0x3c8cff), rim), rim * std::sqrt(rim));
    }));
}

}  // namespace

engine::Template raceScreen() {
    Template panel = sheet("GameingPanel");
    UiImage& pulse = panel.add<UiImage>();
    pulse.sprite = respawnGlow();
    pulse.color = Color(1, 1, 1, 0);
    addStanding(panel);
    addDial(panel);
    addNitroButton(panel);
    nextChildIs(panel, layout::kResult);
    addResult(panel);
    nextChildIs(panel, layout::kVictory);
    addVictory(panel);
    return panel;
}

}  // namespace content
