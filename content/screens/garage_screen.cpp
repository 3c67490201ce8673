/*
 * Lays out the garage panel and, separately, one garage cell. `garageScreen` adds the title, exit
 * button, figures, purse, shelf and showroom in a fixed order, because the layout's paths refer to
 * children by index: the front of a grid's path counts in the garage, the back in the shelf.
 * `nextChildIs` states the expected index just before such a child is added.
 */
#include "content/cars/showroom.h"
#include "content/screens/parts.h"
#include "content/screens/screens.h"
#include "engine/ui/ui_tab.h"

namespace content {
namespace {

using namespace ui;
namespace layout = game::garage_layout;

constexpr float kShelfHeight = kBannerHeight + 530;  ///< From the bottom of the screen to the tabs.
constexpr float kTabHeight = 120;

void addStars(Template& parent, std::string name, At at, float size) {
    Template& row = box(parent, std::move(name), at);
    for (int i = 0; i < layout::kStarCount; ++i) {
        // Counted from the middle star: five stars would stand at -2 to 2 steps. A step is 0.94 of
        // the size, so the pictures overlap a little.
        Template& slot = badge(row, {0.94f * size * static_cast<float>(i - layout::kStarCount / 2), 0},
                               icon::star("slate", "#4a58a8"), size);
        badge(slot, {}, icon::star(), size);
    }
}

void addTitle(Template& garage) {
    Template& title = animate(box(garage, "title", {0, -78, kTop}), Motion::SlideIn, {0, 200}, 0.35f);
    text(title, layout::kCarName, {}, "", 68, kNumeral, 480);
    Template& rating = box(title, "rating", {0, -84});
    Template& lock = popIn(badge(box(rating, "lock slot", {196, 4}), {}, icon::lock(), 76));
    lock.active = false;
    addStars(rating, layout::kStars, {}, 60);
}

void addGauge(Template& card, float y, const layout::Gauge& gauge, const Icon& sign, const Words& words,
              const Plate& look) {
    Template& row = box(card, "gauge", {0, y, kLeft});
    badge(row, {56, 0}, sign, 60);
    text(row, "chinese", {96, 14}, words.chinese, 30, kLabel, 0, UiText::Align::Left);
    text(row, "english", {96, -17}, words.english, 23, kQuiet, 0, UiText::Align::Left);
    // Places are the middles of parts, measured from the card's left edge: this bar runs from 222
    // to 562.
    bar(row, gauge.bar, {392, 0}, {340, 38}, look);
    text(row, gauge.number, {622, 0}, "", 46, kNumeral, 100, UiText::Align::Right);
}

/// The figures of the car on show, and beside them the buy button, which lies over the mark of a chosen car.
void addFigures(Template& garage) {
    // Half of the 236 leaves the card's lower edge 132 above the shelf, and the tabs end at 122,
    // which makes a gap of 10.
    Template& card =
        plate(garage, "figures", {0, kShelfHeight + kTabHeight + 130, kBottom}, {1040, 236}, kGlass);
    animate(card, Motion::SlideIn, {0, -300}, 0.35f);
    addGauge(card, 70, layout::kSpeed, icon::gauge(), {"速度", "SPEED"}, kBlue);
    addGauge(card, 0, layout::kAcceleration, icon::bolt(), {"加速", "ACCEL"}, kGold);
    addGauge(card, -70, layout::kTopSpeed, icon::nitro(), {"极速", "MAX"}, kRed);

    // Shared by the mark and the button. The button is 24 wider and 28 higher and is added later,
    // so it covers the whole mark while it is shown.
    constexpr At kAction{-176, 0, kRight};
    Template& chosen =
        plate(card, "in use", kAction, {292, 168}, flat(rgb(0x3cf0b4, 0.1f), rgb(0x3cf0b4, 0.2f)));
    badge(chosen, {-88, 0}, icon::tick(), 64).get<UiImage>().color = rgb(0x8df03c);
    caption(chosen, {38, 0}, {"使用中", "IN USE"}, 46);

    Template& buy = popIn(button(card, layout::kBuy, kAction, {316, 196}, kGreen.rounded(40)));
    text(buy, "price", {40, -26}, "", 68, kNumeral, 176);
    badge(buy, {-94, -26}, icon::coin(), 80);
    text(buy, "label", {0, 52}, "购买 BUY", 44);
}

void addMoney(Template& garage) {
    Template& pill = plate(garage, "purse", {-136, -78, kTopRight}, {224, 76}, kGlass.round());
    badge(pill, {20, 0, kLeft}, icon::coin(), 92);
    text(pill, "amount", {26, 0}, "0", 48, kNumeral, 132);
}

void addTab(Template& shelf, int number, int page, const Icon& sign, const Words& words) {
    constexpr Vec2 kSize{340, kTabHeight};
    // `number` is both the tab's index in the shelf and its place: 0, 1 and 2 stand at -346, 0 and
    // 346, which leaves 6 between tabs of 340.
    nextChildIs(shelf, number);
    Template& tab = button(shelf, "tab", {346.0f * static_cast<float>(number - 1), kTabHeight / 2 + 2, kTop},
                           kSize, kSlate.slanted());
    tab.add<engine::UiTab>().page = page;
    // The first tab is the one marked at the start, in step with `addGrid`, which leaves just the
    // car grid active.
    plate(tab, "chosen", {}, kSize, kGold.slanted()).active = number == 0;
    badge(tab, {-70, 6}, sign, sign.box.x > sign.box.y ? 128 : 76);
    caption(tab, {62, 6}, words, 38);
}

void addGrid(Template& shelf, int page, int columns, float rowHeight) {
    constexpr float kWidth = 1020;
    nextChildIs(shelf, page);
    Template& grid = box(shelf, "grid", {0, -264, kTop}, {kWidth, 2 * rowHeight});
    grid.active = page == layout::kCarGrid.back();
    auto& cells = grid.add<engine::UiGrid>();
    cells.columns = columns;
    // The pitch divides the full width: 4 columns are 255 apart, 5 are 204 and 6 are 170. The box
    // is two rows high.
    cells.pitch = {kWidth / static_cast<float>(columns), rowHeight};
    animate(grid, Motion::SlideIn, {80, 0}, 0.2f);
}

void addShelf(Template& garage) {
    constexpr float kBelowScreen = 100;
    const float height = kShelfHeight + kBelowScreen;
    // The upper edge comes out at `kShelfHeight` and the lower one 100 below the screen, which
    // keeps the rounded lower corners out of sight.
    Template& shelf =
        plate(garage, "shelf", {0, kShelfHeight - height / 2, kBottom}, {1120, height}, kCard.rounded(44));
    animate(shelf, Motion::SlideIn, {0, -300}, 0.35f);
    // The three tabs come before the three grids, and this order has to match the indices in the
    // layout.
    addTab(shelf, layout::kCarTab.back(), layout::kCarGrid.back(), icon::car(), {"赛车", "CARS"});
    addTab(shelf, layout::kWheelTab.back(), layout::kWheelGrid.back(), icon::wheel(), {"轮毂", "WHEELS"});
    addTab(shelf, layout::kPaintTab.back(), layout::kPaintGrid.back(), icon::paint(), {"车漆", "PAINTS"});
    addGrid(shelf, layout::kCarGrid.back(), 4, 240);
    addGrid(shelf, layout::kWheelGrid.back(), 5, 232);
    addGrid(shelf, layout::kPaintGrid.back(), 6, 224);

    // Where a banner lies if there is one.
    constexpr At kFoot{0, kBelowScreen + kBannerHeight / 2, kBottom};
    // `kFoot` is counted from the shelf's own lower edge, which is why it includes the part below
    // the screen.
    chequers(shelf, kFoot, 0.3f);
    logo(shelf, {0, kFoot.y + 8, kBottom}, 340);
}

/// A plate that covers its parent, whose size differs from grid to grid.
Template& addCellFace(Template& parent, std::string name, Plate look) {
    look.gloss = 0;
    Template& face = parent.addChild(sheet(std::move(name)));
    face.add<UiImage>().sprite = plateSprite(look.thin().rounded(30), Vec2(300));
    return face;
}

}  // namespace

engine::Template garageScreen() {
    Template garage = sheet("GaragePanel");
    garage.get<UiRect>().order = order::kGarage;
    auto& backdrop = garage.add<UiImage>();
    // Invisible, but it still takes touches, so they do not reach what lies behind the panel.
    backdrop.color = Color(0);
    backdrop.takesTouches = true;

    addTitle(garage);
    Template& exit = button(garage, layout::kExit, {140, -80, kTopLeft}, {232, 120}, kBlue.rounded(40));
    badge(exit, {-68, 6}, icon::arrow().mirrored(), 48);
    caption(exit, {26, 5}, {"返回", "BACK"}, 38);
    addFigures(garage);
    nextChildIs(garage, layout::kMoney.front());
    addMoney(garage);
    nextChildIs(garage, layout::kCarGrid.front());
    addShelf(garage);
    garage.addChild(showroom());
    return garage;
}

engine::Template garageCell() {
    namespace cell_layout = game::cell_layout;
    Template cell = sheet("GameImage", 6);
    cell.add<engine::Button>();
    badge(addCellFace(cell, "locked", candy(0x34449c, 0x1b2468, 0x141b52)), {-32, -34, kTopRight},
          icon::lock(), 44);

    nextChildIs(cell, cell_layout::kOwnedMark);
    // The owned face is laid over the locked one and hides it when switched on. The selected face
    // is a child of the owned one, so it cannot show without it.
    Template& owned = addCellFace(cell, "owned", candy(0xa8ecff, 0x3f9dff, 0x1a5fd0));
    owned.active = false;
    Template& selected = addCellFace(owned, "selected", candy(0xfff39a, 0xffab1c, 0xc75c08));
    badge(popIn(plate(selected, "seal", {-28, -28, kTopRight}, Vec2(60), kGreen.thin().round())), {0, 2},
          icon::tick(), 40);

    // Added after the faces, so that the picture and then the stars lie over them.
    nextChildIs(cell, cell_layout::kPicture);
    box(cell, "picture", {0, 2}).add<UiImage>();
    nextChildIs(cell, cell_layout::kStars);
    addStars(cell, "stars", {0, 34, kBottom}, 40);
    return cell;
}

}  // namespace content
