#include "content/screens/parts.h"
#include "content/screens/screens.h"
#include "sdk/ads/ad_views.h"

namespace content {
namespace {

using namespace ui;

using sdk::AdView;

/// `Listener` is the SDK's component that answers the view's buttons.
template <class Listener>
Template view(Vec2 size) {
    Template root{std::string(Listener::kTypeName)};
    root.add<UiRect>().size = size;
    root.add<Listener>();
    return root;
}

/// The advert's own face, which counts as a click on it.
Template& addFace(Template& root, At at, Vec2 size, const Plate& look) {
    Template& face = button(root, AdView::kHiddenDownloadButton, at, size, look);
    face.get<engine::Button>().sinks = false;
    return face;
}

void addAdvertTag(Template& face, At at) {
    text(plate(face, "tag", at, {124, 38}, flat(faded(kInk, 0.55f), faded(kInk, 0.55f), 12)), "label", {},
         "广告 AD", 24, {});
}

template <class Listener>
Template widget(float scale, const Icon& sign, const Words& words) {
    constexpr float kRoom = 184;
    Template root = view<Listener>(Vec2(kRoom / scale));
    Template& tile = button(root, "button", {}, Vec2(152), kGlass);
    tile.pose.scale = engine::Vec3(1 / scale);
    badge(tile, {0, 32}, sign, sign.box.x > sign.box.y ? 84 : 64);
    caption(tile, {0, -31}, words, 27);
    return root;
}

}  // namespace

engine::Template bannerView() {
    Template root = view<sdk::NativeBannerAd>({engine::Canvas::kDesignSize.x, kBannerHeight});
    Plate look = kViolet.thin().rounded(30);
    look.gloss = 0.08f;
    Template& face = addFace(root, {}, {1040, kBannerHeight - 20}, look);
    badge(face, {92, 2, kLeft}, icon::gamepad(), 124);
    caption(face, {176, 0, kLeft}, {"发现更多好游戏", "FIND YOUR NEXT GAME"}, 44, kLabel,
            UiText::Align::Left);
    addAdvertTag(face, {70, 26});
    caption(button(root, AdView::kDownloadButton, {282, 2}, {220, 104}, kGreen.thin()), {0, 1},
            {"下载", "GET"}, 36);
    roundButton(root, AdView::kCloseButton, {456, 2}, 84, kSlate.thin(), icon::cross());
    return root;
}

engine::Template interstitialView() {
    constexpr Vec2 kSize{860, 1040};
    Template root = view<sdk::NativeIntersititialAd>(kSize);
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
    popIn(actionButton(root, AdView::kDownloadButton, {0, -376}, {520, 160}, kGreen, icon::plus(),
                       {"立即下载", "GET IT NOW"}));
    popIn(closeButton(root, AdView::kCloseButton, {-24, -24, kTopRight}));
    return root;
}

engine::Template floatingIconView() {
    Template root = view<sdk::NativeIconAd>(Vec2(220));
    Template& face = addFace(root, {}, Vec2(188), kViolet.thin());
    badge(face, {0, 16}, icon::gamepad(), 124);
    text(button(root, AdView::kDownloadButton, {0, -72}, {168, 60}, kGreen.thin()), "label", {0, 2},
         "广告 AD", 28, kGloss);
    closeButton(root, AdView::kCloseButton, {78, 78}, 64);
    return root;
}

engine::Template privacyWidget() {
    return widget<sdk::PrivacyWidget>(1, icon::document(), {"隐私协议", "PRIVACY"});
}

engine::Template moreGamesWidget() {
    constexpr float kShownAt = 0.8f;  // The scale that the game asks for; both widgets end up the same size.
    return widget<sdk::MoreGameWidget>(kShownAt, icon::gamepad(), {"更多游戏", "GAMES"});
}

}  // namespace content
