/*
 * Puts the menu together: a row of counters, the level plate, the driving hint, two doors and then
 * the three hidden panels. menuScreen owns the root and passes it to the helpers, which append
 * their parts to it. Names and indexes shared with the game come from game::menu_layout. The
 * panels are added last, after everything they have to cover.
 */
#include "content/screens/menu_panels.h"
#include "content/screens/parts.h"
#include "content/screens/screens.h"

namespace content {
namespace {

using namespace ui;
namespace layout = game::menu_layout;

/// A count with its icon and a plus, all of it one button.
void addCounter(Template& row, const char* name, const char* textName, float x, float width,
                const Icon& goods) {
    Template& counter = box(row, name, {x, 0}, {width, 124});
    counter.add<engine::Button>();
    plate(counter, "pill", {14, 0}, {width - 28, 76}, kGlass.round());
    badge(counter, {48, 0, kLeft}, goods, 104);
    // The room of width - 176 is what remains between the icon and the plus. At a width of 260 the
    // icon ends at -30 and the plus starts at 62, while the text may fill -28 to 56.
    text(counter, textName, {14, 0}, "0", 50, kNumeral, width - 176);
    badge(plate(counter, "more", {-36, 0, kRight}, Vec2(64), kGreen.thin().rounded(22)), {0, 2}, icon::plus(),
          40);
}

void addTopRow(Template& menu) {
    Template& row = animate(box(menu, "counters", {0, -72, kTop}), Motion::SlideIn, {0, 180}, 0.4f);
    // It reaches above the screen, and keeps the start gantry from showing between the counters.
    plate(row, "bar", {0, 66}, {1120, 300}, kCard.rounded(64));
    addCounter(row, layout::kMoney, layout::kMoneyText, -350, 336, icon::coin());
    addCounter(row, layout::kShield, layout::kShieldText, -36, 260, icon::shield());
    addCounter(row, layout::kNitro, layout::kNitroText, 240, 260, icon::nitro());
    roundButton(row, layout::kSettings, {458, 0}, 116, kBlue, icon::gear());
}

void addLevel(Template& menu) {
    Template& level = plate(menu, "level", {0, -226, kTop}, {420, 108}, kRed.slanted());
    badge(level, {40, 10, kLeft}, icon::flag(), 108);
    text(level, layout::kLevelText, {36, 7}, "", 58, kNumeral, 260);
    // rounded(10) has to follow slanted(), which sets a radius of 18 itself.
    text(plate(level, "tag", {20, -12, kBottom}, {140, 40}, kGold.slanted().thin().rounded(10)), "english",
         {0, 2}, "LEVEL", 25, kOnWhite);
}

/// A large button at the side: a picture that breaks out of its plate, and words.
Template& addDoor(Template& menu, const char* name, At at, const Plate& look, const Words& words) {
    Template& door = button(menu, name, at, {232, 224}, look.rounded(48));
    glow(door, {0, 44}, {200, 130}, rgb(0xffffff, 0.55f));
    caption(door, {0, -42}, words, 46);
    // The sign of at.x tells the side: positive means anchored at the left edge, so the door comes
    // from the left. It spans 32 to 264 from that edge, and a shift of 300 takes it fully outside.
    return animate(door, Motion::SlideIn, {at.x > 0 ? -300 : 300, 0}, 0.4f);
}

/// Shows that holding drives and swiping steers.
void addHint(Template& menu) {
    Template& hint = box(menu, "hint", {0, kBannerHeight + 76, kBottom});
    Template& slider =
        plate(hint, "slider", {0, 312}, {440, 84}, flat(faded(kInk, 0.5f), faded(kInk, 0.5f)).round());
    badge(slider, {50, 0, kLeft}, icon::arrow().mirrored(), 46);
    badge(slider, {-50, 0, kRight}, icon::arrow(), 46);
    // The spot and the finger share this empty box so that one sway moves both, while the spot
    // pulses on its own. A sway of 96 plus the spot's radius of 34 stays short of the arrows,
    // which begin at 147.
    Template& touch = animate(box(slider, "touch"), Motion::Sway, {96, 0}, 2.2f);
    animate(plate(touch, "spot", {}, Vec2(68), flat(rgb(0xfff06a), rgb(0xffa312)).round()), Motion::Pulse,
            Vec2(0.2f), 1.1f);
    badge(touch, {14, -76}, icon::finger(), 136);

    animate(caption(hint, {0, 66}, {"按住出发", "HOLD TO DRIVE"}, 88, kGoldNumeral), Motion::Pulse,
            Vec2(0.05f), 1.1f);
    text(hint, "steer", {0, -56}, "左右滑动变道 · SWIPE TO STEER", 32, kGloss);
}

}  // namespace

engine::Template menuScreen() {
    Template menu = sheet("GameMenuPanel");
    addTopRow(menu);

    addLevel(menu);
    addHint(menu);
    const float doorHeight = kBannerHeight + 380;
    badge(addDoor(menu, layout::kGarage, {148, doorHeight, kBottomLeft}, kBlue, {"车库", "GARAGE"}), {0, 52},
          icon::car(), 200);
    Template& signin =
        addDoor(menu, layout::kSignin, {-148, doorHeight, kBottomRight}, kViolet, {"签到", "DAILY GIFT"});
    animate(badge(signin, {0, 76}, icon::gift(), 140), Motion::Pulse, Vec2(0.06f), 1.6f);

    // Five children exist by now, so this index must be at least 5. Each panel adds one child, so
    // the three indexes must also rise in the order of these calls, or nextChildIs fails.
    nextChildIs(menu, layout::kSettingsPanel);
    addSettingsPanel(menu);
    nextChildIs(menu, layout::kSigninPanel);
    addSigninPanel(menu);
    nextChildIs(menu, layout::kRewardPanel);
    addRewardPanel(menu);
    return menu;
}

}  // namespace content
