// What the SDK draws: widgets, popups and the editor's advert views.
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/sdk/sdk_fixture.h"

namespace sdk {
namespace {

using engine::screenRect;
using engine::Vec2;
using Views = SdkTest;

// The view is 400 by 200 on a screen of 1080 by 1920. A right edge of 0 gives x = 1080 - 400 =
// 680. With scale 0.5 and a top of 150, y = 1920 - 150 - 100 = 1670, and left and top win over
// right and bottom. With no edge given, scale 2 centres 800 by 400 at (140, 760).
TEST_F(Views, AWidgetKeepsItsScaledEdgesAtTheGivenDistances) {
    start(R"("is_privacy": true)");
    const struct {
        ZoltAdParame placement;
        Vec2 bottomLeft;
    } cases[] = {
        {ZoltAdParame(nullptr, -1, -1, 0, 200), {680, 200}},
        {ZoltAdParame(nullptr, 0, 150, 30, 30, 0.5f), {0, 1670}},
        {ZoltAdParame(nullptr, -1, -1, -1, -1, 2), {140, 760}},
        {ZoltAdParame(nullptr, -1, 0, 0, -1), {680, 1720}},
        {ZoltAdParame(nullptr, 0, -1, -1, 0), {0, 0}},
    };
    // A copy, because showing takes a pointer to it and fills in the canvas as the parent.
    for (auto [placement, bottomLeft] : cases) {
        ZoltUtils::showPrivacyWidget(&placement);
        // Showing again replaces the earlier widget.
        EXPECT_EQ(countObjects("privacy"), 1);
        EXPECT_EQ(screenRect(*ZoltUtils::_privacyWidget).min, bottomLeft);
        EXPECT_EQ(placement.parent.get(), &canvas);
    }
    tap(scene.find("open"));
    EXPECT_EQ(takeLog().back(), "点击了隐私协议挂件");
    ZoltUtils::hidePrivacyWidget();
    // Hiding twice must be harmless.
    ZoltUtils::hidePrivacyWidget();
    EXPECT_EQ(canvas.childCount(), 0);
}

TEST_F(Views, AWidgetThatMayNotShowSaysWhy) {
    ZoltAdParame placement;
    // Returns the last line logged for a request that must leave the canvas empty.
    const auto reason = [&](ZoltAdParame* given) {
        ZoltUtils::showMoreGamesWidget(given);
        EXPECT_EQ(canvas.childCount(), 0);
        return takeLog().back();
    };
    // The checks are met one after another: the start, the placement, the setting, the template.
    // Each step below removes one obstacle, so the next reason shows.
    EXPECT_EQ(reason(&placement), "组件未初始化成功！");
    start(R"("is_privacy": true, "is_more_game": false)");
    EXPECT_EQ(reason(nullptr), "erro , 传入节点的参数异常");
    EXPECT_EQ(reason(&placement), "warn:更多游戏挂件组件不显示！");
    configure(R"("is_more_game": "true")");
    ZoltUtils::instance->moreGamesWidgetPrefabs = nullptr;
    EXPECT_EQ(reason(&placement), "erro , 更多游戏挂件预制体不存在！");
}

TEST_F(Views, PopupsLetTouchesThroughAndEachKeepsItsOwnTime) {
    const auto picture = engine::share(engine::Sprite(nullptr, {600, 300}));
    // Gives a picture for number 2 and null for others, which makes `showMsg(7)` throw. `picture`
    // is captured by reference and must outlive the popups asked for here.
    ZoltUtils::popupPicture = [&](int number) { return number == 2 ? picture : nullptr; };
    resources.put(engine::kDefaultFont, engine::share(engine::Font()));
    EXPECT_THROW(ZoltUtils::showMsg(7), engine::Error);

    ZoltUtils::showMsg(2);
    EXPECT_EQ(canvas.child(0).get<engine::UiImage>().sprite, picture);
    // The picture of 600 by 300 is centred: (1080 - 600) / 2 = 240 and (1920 - 300) / 2 = 810.
    EXPECT_EQ(screenRect(canvas.child(0)).min, Vec2(240, 810));
    run(1);
    ZoltUtils::showMsg("你好");
    EXPECT_EQ(canvas.child({1, 0}).get<engine::UiText>().text, "你好");
    // Both popups cover the middle of the screen, yet a touch there finds nothing.
    EXPECT_FALSE(ui.hitTest({540, 960}));

    // The picture came at 0 and the text at 1. At 1.75 both are there, at 2 the picture goes, at
    // 3.75 the text is still there and at 4 it goes: 2 seconds for one, 3 for the other.
    for (const auto& [seconds, left] : {std::pair{0.75, 2}, {0.25, 1}, {1.75, 1}, {0.25, 0}}) {
        run(seconds);
        EXPECT_EQ(canvas.childCount(), left);
    }
}

TEST_F(Views, TheBannerStandsOnTheBottomEdgeOfAnyScreen) {
    start();
    const std::pair<glm::ivec2, float> screens[] = {
        {{1080, 1920}, 1}, {{720, 1280}, 1}, {{2160, 3840}, 2}, {{2340, 1080}, 0.7f}, {{1280, 720}, 1}};
    for (const auto& [size, scale] : screens) {
        // The size changes while a banner is up, and the next request must replace it with one
        // fitted to the new screen.
        scene.screenSize = size;
        ads().showBannerAd(ZoltAdLocation::Home);
        ASSERT_EQ(countObjects("banner"), 1);
        EXPECT_EQ(scene.find("banner").localScale().x, scale);
        // Scaling by 0.7 is not exact in binary, hence the tolerance.
        EXPECT_NEAR(screenRect(scene.find("banner")).min.y, 0, 0.01) << size.x;
    }
}

TEST_F(Views, AdvertButtonsClickAndCloseAndARefreshBringsTheViewBack) {
    start(R"("banner_refresh_time": 30, "native_icon_refresh_time": 30)");
    ads().showBannerAd(ZoltAdLocation::Home);
    ads().showIntersititialAd(ZoltAdLocation::Home);
    ads().showNativeIconAd(std::make_shared<ZoltAdParame>(&canvas));
    // The first two views log the pressed button without the SDK's prefix, the interstitial with
    // it.
    const char* const views[][3] = {
        {"banner", "(bare) NativeBanner btnName >>>", "点击了原生Banner广告"},
        {"icon", "(bare) NativeIcon btnName >>>", "点击了原生悬浮ICON广告"},
        {"interstitial", "NativeIntersititialAd btnName >>>", "点击了原生插屏广告"}};
    takeLog();
    for (const auto& [name, head, click] : views) {
        // Button 0 closes the view, so it comes last; the two before it both count as clicks and
        // leave the view open.
        for (int button : {1, 2, 0}) tap(scene.find(name).child(button));
        const std::string pressed = head;
        EXPECT_THAT(takeLog(), ElementsAre(pressed + "BtnDownLoad", click, pressed + "BtnHideDownLoad", click,
                                           pressed + "BtnClose"));
    }
    EXPECT_EQ(canvas.childCount(), 0);
    // After the refresh time the banner and the icon are back although the player closed them. The
    // interstitial is not, since hiding those two empties the canvas.
    run(30);
    EXPECT_EQ(countObjects("banner") + countObjects("icon"), 2);
    ads().hideBannerAd();
    ads().hideNativeIcon();
    EXPECT_EQ(canvas.childCount(), 0);
}

}  // namespace
}  // namespace sdk
