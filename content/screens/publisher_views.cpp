#include "content/screens/parts.h"
#include "content/screens/poster.h"
#include "content/screens/screens.h"

namespace content {
namespace {

using namespace ui;

constexpr char kClose[] = "BtnClose";
constexpr char kDownload[] = "BtnDownLoad";
constexpr char kWholeAdvert[] = "BtnHideDownLoad";

Template view(std::string name, Vec2 size) {
    Template root(std::move(name));
    root.add<UiRect>().size = size;
    return root;
}

/// The advert's own face, which counts as a click on it.
Template& addFace(Template& root, At at, Vec2 size, const Plate& look) {
    Template& face = button(root, kWholeAdvert, at, size, look);
    face.get<engine::Button>().sinks = false;
    return face;
}

void addAdvertTag(Template& face, At at) {
    text(plate(face, "tag", at, {124, 38}, flat(faded(kInk, 0.55f), faded(kInk, 0.55f), 12)), "label", {},
         "广告 AD", 24, {});
}

Template widget(std::string name, float scale, const Icon& sign, const Words& words) {
    constexpr float kRoom = 184;
    Template root = view(std::move(name), Vec2(kRoom / scale));
    Template& tile = button(root, "button", {}, Vec2(152), kGlass);
    tile.pose.scale = engine::Vec3(1 / scale);
    badge(tile, {0, 32}, sign, sign.box.x > sign.box.y ? 84 : 64);
    caption(tile, {0, -31}, words, 27);
    return root;
}

}  // namespace

engine::Template bannerView() {
    // The SDK puts the middle of a banner on the screen's edge in narrow windows and its lower side there in
    // others. With no height of its own, and its face standing on it, it is whole in both.
    Template root = view("NativeBannerAd", {engine::Canvas::kDesignSize.x, 0});
    Plate look = kViolet.thin().rounded(30);
    look.gloss = 0.08f;
    Template& face = addFace(root, {0, kBannerHeight / 2}, {1040, kBannerHeight - 20}, look);
    badge(face, {92, 2, kLeft}, icon::gamepad(), 124);
    caption(face, {176, 0, kLeft}, {"发现更多好游戏", "FIND YOUR NEXT GAME"}, 44, kLabel,
            UiText::Align::Left);
    addAdvertTag(face, {70, 26});
    caption(button(root, kDownload, {282, kBannerHeight / 2 + 2}, {220, 104}, kGreen.thin()), {0, 1},
            {"下载", "GET"}, 36);
    roundButton(root, kClose, {456, kBannerHeight / 2 + 2}, 84, kSlate.thin(), icon::cross());
    return root;
}

engine::Template interstitialView() {
    constexpr Vec2 kSize{860, 1040};
    Template root = view("NativeIntersititialAd", kSize);
    // The SDK scales the view, so the veil is sized to cover any window at any of its scales.
    auto& veil = box(root, "veil", {}, Vec2(20000)).add<UiImage>();
    veil.color = rgb(0x080c2e, 0.74f);
    veil.takesTouches = true;

    Template& face = popIn(addFace(root, {}, kSize, kCard));
    Template& stage = plate(face, "stage", {0, 180}, {780, 600}, flat(rgb(0xd077ff), rgb(0x5a24d0), 36));
    turningRays(stage, {}, 590, rgb(0xffffff, 0.7f));
    badge(stage, {-270, 150}, icon::star(), 104);
    badge(stage, {270, 170}, icon::coin(), 104);
    badge(stage, {-250, -190}, icon::coin(), 104);
    badge(stage, {280, -170}, icon::star(), 104);
    animate(badge(stage, {}, icon::gamepad(), 400), Motion::Sway, {0, 10}, 2.4f);
    addAdvertTag(stage, {86, -42, kTopLeft});
    caption(face, {0, -204}, {"发现更多好游戏", "FIND YOUR NEXT GAME"}, 66);
    popIn(actionButton(root, kDownload, {0, -376}, {520, 160}, kGreen, icon::plus(),
                       {"立即下载", "GET IT NOW"}));
    popIn(closeButton(root, kClose, {-24, -24, kTopRight}));
    return root;
}

engine::Template floatingIconView() {
    Template root = view("NativeIconAd", Vec2(220));
    Template& face = addFace(root, {}, Vec2(188), kViolet.thin());
    badge(face, {0, 16}, icon::gamepad(), 124);
    text(button(root, kDownload, {0, -72}, {168, 60}, kGreen.thin()), "label", {0, 2}, "广告 AD", 28, kGloss);
    closeButton(root, kClose, {78, 78}, 64);
    return root;
}

engine::Template privacyWidget() {
    Template root = widget("Privacy", 1, icon::document(), {"隐私协议", "PRIVACY"});
    root.get<UiRect>().order = order::kPrivacyWidget;
    return root;
}

engine::Template moreGamesWidget() {
    constexpr float kShownAt = 0.8f;  // The scale that the game asks for; both widgets end up the same size.
    return widget("MoreGames", kShownAt, icon::gamepad(), {"更多游戏", "GAMES"});
}

}  // namespace content
