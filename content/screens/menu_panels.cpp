/*
 * Builds three dialogs as trees of templates: one with switches, one with a grid of daily gifts
 * and one with pages of offers. Each public function adds a dialog to the menu, pops a card up in
 * it and lets the helpers above fill that card. Child order is part of the result, because the
 * layouts in game:: hold indexes that nextChildIs pads up to. A child added earlier can therefore
 * shift or stop what follows.
 */
#include "content/screens/menu_panels.h"

#include "content/screens/parts.h"
#include "content/screens/poster.h"

namespace content::ui {
namespace {

using game::Gift;
using game::Goods;

/// Cards sit a little above the middle, clear of the banner.
constexpr float kCardHeight = 30;

Template& addCard(Template& panel, Vec2 size) {
    return popIn(plate(panel, "card", {0, kCardHeight}, size, kCard));
}

void addSwitchRow(Template& card, float y, const Icon& sign, const Words& words) {
    Template& row = plate(card, "row", {0, y}, {760, 164}, kWell);
    Template& label = box(row, "label", {96, 0, kLeft});
    badge(label, {}, sign, 108);
    caption(label, {88, 0}, words, 54, kLabel, UiText::Align::Left);

    Template& toggle = box(row, "switch", {-150, 0, kRight}, {270, 150});
    toggle.add<engine::Button>();
    // Both states are built in the same place, on as child 0 and off as child 1, and on is the one
    // that starts active. The sign of side mirrors them: the knob rests at 68 for on and at -68
    // for off, with the word on the other half.
    for (const bool on : {true, false}) {
        const float side = on ? 1 : -1;
        Template& mark =
            plate(toggle, on ? "on" : "off", {}, {236, 100}, (on ? kGreen : kSlate).thin().round());
        mark.active = on;
        text(mark, "state", {-44 * side, 3}, on ? "ON" : "OFF", 42, on ? kLabel : kQuiet);
        animate(plate(mark, "knob", {68 * side, 2}, Vec2(112), kWhite.round()), Motion::SlideIn,
                {-90 * side, 0}, 0.14f);
    }
}

void addDayTitle(Template& cell, At at, int day) {
    text(cell, "day", at, fmt::format("第{0}天 · DAY {0}", day), 29, kGloss);
}

void addDayCell(Template& card, int day, const Gift& gift) {
    constexpr Vec2 kSize{268, 288};
    // Days count from 1 and run in rows of three. Day 5 gives column 4 % 3 - 1 = 0 and row 4 / 3 =
    // 1, so with a pitch of 286 by 306 it lies in the middle, 306 below the first row.
    const Vec2 place = Vec2((day - 1) % 3 - 1, -((day - 1) / 3)) * (kSize + 18.0f);
    Template& cell = plate(card, "day", {place.x, place.y - 266, kTop}, kSize, kWell);
    addDayTitle(cell, {0, -40, kTop}, day);
    badge(cell, {0, 10}, iconOf(gift.goods), gift.goods == Goods::Money ? 184 : 148);
    text(cell, "amount", {0, 54, kBottom}, fmt::format("×{}", gift.amount), 58, kNumeral);

    // Title, badge and amount are already children 0 to 2, so an index below 3 makes nextChildIs
    // fail.
    nextChildIs(cell, game::signin_layout::kTodayMark);
    Template& today =
        plate(cell, "today", {}, kSize + 12.0f, Plate{kGold.top, kGold.bottom, kGold.lipColor, 40, 6, 12});
    // The plate is added after the contents of the cell and is larger than the cell, so the lower
    // order is what puts it beneath them.
    today.get<UiRect>().order = -1;
    turningRays(today, {0, 8}, 264, Color(1));

    nextChildIs(cell, game::signin_layout::kClaimedMark);
    Template& claimed = plate(cell, "claimed", {}, kSize, flat(faded(kInk, 0.6f), faded(kInk, 0.6f), 34));
    badge(popIn(plate(claimed, "seal", {0, 6}, Vec2(132), kGreen.round())), {0, 6}, icon::tick(), 84);
}

void addLastDayCell(Template& card) {
    constexpr int kGiftPaint = 1;
    Plate look = kViolet;
    look.gloss = 0.1f;
    // The second row of the grid ends 716 below the top of the card and this cell starts at 734,
    // so a third row of days would collide with it.
    Template& cell = plate(card, "day", {0, -862, kTop}, {840, 256}, look);
    glow(cell, {190, 8}, {460, 236}, rgb(0xffffff, 0.8f));
    addDayTitle(cell, {-220, 74}, game::signin_layout::kLastDay);
    caption(cell, {-220, -18}, {"免费赛车", "FREE CAR"}, 70, kGoldNumeral);
    animate(
        picture(cell, "car", {176, 8}, spriteOf(carPortrait(game::signin_layout::kGiftCar, kGiftPaint, 480))),
        Motion::Sway, {0, 5}, 2.4f);
}

void addOfferPage(Template& card, int number, const Gift& offer) {
    const Words name = offer.goods == Goods::Money    ? Words{"金币", "COINS FOR THE GARAGE"}
                       : offer.goods == Goods::Shield ? Words{"护盾", "SHIELDS STOP A BLAST"}
                                                      : Words{"氮气", "NITRO FOR A BOOST"};
    Template& page = card.addChild(sheet("page"));
    page.active = number == 0;
    Template& stage = plate(page, "stage", {0, 90}, {680, 640}, kWell);
    turningRays(stage, {0, 90}, 620, rgb(0x8fe4ff, 0.75f));
    Template& prize =
        popIn(badge(stage, {0, 106}, iconOf(offer.goods), offer.goods == Goods::Money ? 400 : 320));
    animate(prize, Motion::Sway, {0, 8}, 2.4f);
    caption(stage, {0, 76, kBottom}, name, 52);
    text(page, "amount", {0, -12}, fmt::format("+{}", offer.amount), 136, kGoldNumeral);

    nextChildIs(page, game::reward_layout::kWatch);
    actionButton(page, "watch", {0, 146, kBottom}, {560, 168}, kGold, icon::video(),
                 {"免费领取", "WATCH AND GET"});
    for (int dot = 0; dot < std::ssize(game::reward_layout::kOffers); ++dot) {
        const Color color = dot == number ? Color(1) : faded(kInk, 0.55f);
        // Each page carries a full set of dots with its own one lit, so turning a page changes
        // none of them. Subtracting 1 centres exactly three dots, at -48, 0 and 48.
        plate(page, "dot", {48.0f * static_cast<float>(dot - 1), -262}, Vec2(26), flat(color, color).round());
    }
}

}  // namespace

void addSettingsPanel(Template& menu) {
    Template& card = addCard(dialog(menu, "settings"), {880, 790});
    Template& top = card.addChild(sheet("top"));
    // The button reaches over the right flag of the heading, which is added later; order 1 keeps
    // the button on top.
    closeButton(top, "close", {-10, -64, kTopRight}).get<UiRect>().order = 1;
    heading(top, {0, 10, kTop}, {"设置", "SETTINGS"});
    addSwitchRow(card, 164, icon::music(), {"音乐", "MUSIC"});
    addSwitchRow(card, -24, icon::speaker(), {"音效", "SOUND"});
    addSwitchRow(card, -212, icon::vibration(), {"震动", "VIBRATION"});
}

void addSigninPanel(Template& menu) {
    namespace layout = game::signin_layout;
    Template& card = addCard(dialog(menu, "signin"), {940, 1270});
    heading(card, {0, 10, kTop}, {"每日签到", "DAILY GIFT"});
    for (int day = 1; day < layout::kLastDay; ++day) addDayCell(card, day, layout::kGifts[day - 1]);
    addLastDayCell(card);
    // Only the plain claim button is pinned to an index. The double one and the close button take
    // the next two places, so these calls must keep their order.
    nextChildIs(card, layout::kClaim.back());
    actionButton(card, "claim", {-246, 138, kBottom}, {348, 160}, kGreen, icon::tick(), {"领取", "CLAIM"});
    actionButton(card, "claim double", {184, 138, kBottom}, {472, 160}, kGold, icon::video(),
                 {"双倍领取", "CLAIM ×2"});
    closeButton(card, "close", {-16, -50, kTopRight});
}

void addRewardPanel(Template& menu) {
    namespace layout = game::reward_layout;
    constexpr Vec2 kSize{780, 1060};
    Template& panel = dialog(menu, "rewards");
    Template& card = addCard(panel, kSize);
    for (int page = 0; page < std::ssize(layout::kOffers); ++page)
        addOfferPage(card, page, layout::kOffers[page]);
    heading(card, {0, 10, kTop}, {"免费奖励", "FREE REWARDS"});
    nextChildIs(panel, layout::kClose);
    // The buttons belong to the panel, not the card, so they need their own popIn and are placed
    // from the panel's centre: the close button lands at 390, 30 + 530 - 76 = 484.
    popIn(closeButton(panel, "close", {kSize.x / 2, kCardHeight + kSize.y / 2 - 76}));
    popIn(roundButton(panel, "left", {-420, 130}, 148, kBlue, icon::arrow().mirrored()));
    popIn(roundButton(panel, "right", {420, 130}, 148, kBlue, icon::arrow()));
}

}  // namespace content::ui
