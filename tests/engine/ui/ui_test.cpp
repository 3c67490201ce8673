/*
 * Drives the UI by hand: boxes are hung under one canvas, frames and pointer events are fed in,
 * and the checks look at rectangles, click counts and drawn triangles. Scene time decides whether
 * a button takes a press, so the click tests run a frame before they touch anything. Drawing goes
 * into one shared overlay that is cleared before it is filled again.
 */
#include <gmock/gmock.h>

#include "engine/core/log.h"
#include "engine/render/overlay.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_motion.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text.h"

namespace engine {
namespace {

using enum PointerEvent::Kind;

class Ui : public testing::Test {
protected:
    Ui() { canvas.add<Canvas>(); }

    // With the default anchors a position of zero puts the box in the middle of its parent. At the
    // default screen size a unit is a pixel, so a box of 100 spans 490 to 590 across and 910 to
    // 1010 upwards.
    SceneObject& box(Vec2 size, Vec2 position = Vec2(0), SceneObject* parent = nullptr) {
        SceneObject& object = world.create("box", parent ? parent : &canvas);
        object.add<UiRect>(size);
        object.setLocalPosition({position, 0});
        return object;
    }

    /// Whether the event was over the UI.
    bool send(PointerEvent::Kind kind, Vec2 position) {
        PointerEvent event{kind, position};
        ui.handle(event);
        return event.overUi;
    }

    // Returns the shared overlay, so the next call changes what an earlier result refers to.
    const Overlay& drawn() {
        overlay.clear();
        ui.draw(overlay);
        return overlay;
    }

    /// Square pixels, counting overlaps twice.
    float drawnArea() {
        // Three vertices make a triangle, whose area is half the cross product of two sides. The
        // absolute value makes the winding irrelevant. A box of 100 gives two triangles of 5000.
        const auto& corners = drawn().vertices();
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec2 a = corners[i + 1].position - corners[i].position;
            const Vec2 b = corners[i + 2].position - corners[i].position;
            area += std::abs(a.x * b.y - a.y * b.x) / 2;
        }
        return area;
    }

    Rect drawnBounds() {
        // Starts inside out, so that the first vertex sets both corners. If nothing is drawn, the
        // bounds stay inverted.
        Rect bounds{Vec2(1e9f), Vec2(-1e9f)};
        for (const OverlayVertex& corner : drawn().vertices()) {
            bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
        }
        return bounds;
    }

    static constexpr Vec2 kMiddle{540, 960};

    Scene world;
    UiSystem ui;
    Overlay overlay;
    // Refers into `world`, so it has to be declared after it. The constructor's body runs once
    // both exist.
    SceneObject& canvas = world.create("Canvas");
};

// Compares all four edges at once. `rect` is evaluated twice, so passing `drawnBounds()` draws
// twice.
#define EXPECT_RECT(rect, left, bottom, right, top) \
    EXPECT_LT(glm::distance(Vec4((rect).min, (rect).max), Vec4(left, bottom, right, top)), 0.01f)

TEST_F(Ui, TheDesignAreaFitsEveryWindowAndAnchorsFollowItsEdges) {
    const SceneObject& design = box(Canvas::kDesignSize);
    SceneObject& corner = box({200, 100}, {-20, -40});
    auto& rect = corner.get<UiRect>();
    rect.anchorMin = rect.anchorMax = rect.pivot = Vec2(1);
    corner.setLocalScale(Vec3(2));

    // The smaller ratio wins: 540/1080 is 0.5 and 1200/1920 is 0.625, so the scale is 0.5. The
    // design area is then 960 high with 120 left above and below. The corner's top right lies at
    // (1080 - 20, 2400 - 40) / 2, which is (530, 1180).
    world.screenSize = {540, 1200};
    EXPECT_RECT(screenRect(design), 0, 120, 540, 1080);
    EXPECT_RECT(screenRect(corner), 330, 1080, 530, 1180);
    EXPECT_EQ(canvas.get<UiRect>().extent(), Vec2(1080, 2400));

    // Now the height limits the scale to 480/1920, or 0.25, and the design area is 270 wide,
    // starting at (1280 - 270) / 2 = 505.
    world.screenSize = {1280, 480};
    EXPECT_RECT(screenRect(design), 505, 0, 775, 480);
    EXPECT_RECT(screenRect(corner), 1175, 420, 1275, 470);
    // The fit to the window must not leak into the object's own scale.
    EXPECT_EQ(corner.pose().scale, Vec3(2));
    EXPECT_THROW(screenRect(world.create("stray")), Error);
}

TEST_F(Ui, AGridFillsRowsFromTheTopAndCentresTheLast) {
    SceneObject& sheet = box({300, 400});
    sheet.add<UiGrid>().columns = 3;
    for (int i = 0; i < 4; ++i) box(Vec2(80), Vec2(0), &sheet);
    // The sheet spans 390 to 690 and its top is at 1160. The cells are 100 apart, so the first box
    // of 80 sits 10 inside its cell. The fourth is alone in its row and moves to the middle
    // column.
    EXPECT_RECT(screenRect(sheet.child(0)), 400, 1070, 480, 1150);
    EXPECT_RECT(screenRect(sheet.child(3)), 500, 970, 580, 1050);
}

TEST_F(Ui, AClickIsAPressAndAReleaseOnTheSameUncoveredButton) {
    int clicks = 0;
    SceneObject& button = box(Vec2(100));
    button.add<Button>().addListener([&] { ++clicks; });
    // Each after the screen has settled, as it changes between them.
    const auto clicksOf = [&](Vec2 down, Vec2 up) {
        world.runFrame(1);
        send(Press, down);
        send(Release, up);
        return std::exchange(clicks, 0);
    };
    // The button reaches 50 from the middle, so an offset of 40 is on it and one of 60 is off it.
    EXPECT_EQ(clicksOf(kMiddle, kMiddle + 40.0f), 1);
    EXPECT_EQ(clicksOf(kMiddle, kMiddle + 60.0f), 0);
    EXPECT_EQ(clicksOf(kMiddle + 60.0f, kMiddle), 0);

    auto& cover = box(Vec2(500)).add<UiImage>();
    // An image lets touches through by default, even one that lies on top.
    EXPECT_EQ(clicksOf(kMiddle, kMiddle), 1);
    EXPECT_FALSE(ui.hitTest(kMiddle + 200.0f));
    cover.takesTouches = true;
    // Taking touches does not depend on being visible: a fully transparent cover still blocks.
    cover.color.a = 0;
    EXPECT_EQ(clicksOf(kMiddle, kMiddle), 0);
    EXPECT_TRUE(ui.hitTest(kMiddle + 200.0f));
    // A higher order lifts the button above a sibling that was added later.
    button.get<UiRect>().order = 1;
    EXPECT_EQ(clicksOf(kMiddle, kMiddle), 1);
    button.setActive(false);
    EXPECT_EQ(clicksOf(kMiddle, kMiddle), 0);
}

TEST_F(Ui, APressCountsOnlyIfItBeginsOnceItsButtonIsFullyShown) {
    SceneObject& panel = box(Vec2(500));
    auto& popIn = panel.add<UiMotion>();
    popIn.amount = Vec2(0.3f);
    popIn.seconds = 0.3f;
    popIn.delay = 0.1f;
    int clicks = 0;
    box(Vec2(100), Vec2(0), &panel).add<Button>().addListener([&] { ++clicks; });
    // Over a paused game too, since a panel there comes in by the unscaled clock.
    world.clock.timeScale = 0;

    const struct {
        bool poppingIn;  ///< For 0.4 seconds, counting the delay.
        double pressedAt, releasedAt;
        int clicks;
    } cases[] = {
        {true, 0.05, 0.05, 0},  // The second tap of a double tap.
        {true, 0.3, 0.3, 0},    // Past the first quarter of a second, but still arriving.
        {true, 0.2, 0.6, 0},    // Let go after the panel has settled.
        {true, 0.45, 0.45, 1}, {true, 0.45, 3, 1}, {false, 0.2, 0.2, 0}, {false, 0.3, 0.3, 1},
    };
    for (const auto& [poppingIn, pressedAt, releasedAt, expected] : cases) {
        popIn.setEnabled(poppingIn);
        // Hiding and showing the panel starts the motion and the button's waiting time again, so
        // the cases don't affect one another.
        panel.setActive(false);
        panel.setActive(true);
        world.runFrame(pressedAt);
        // What a press that clicks nothing lands on is still the UI, so it cannot start the game beneath.
        EXPECT_TRUE(send(Press, kMiddle));
        // Both times count from the moment the panel was shown, so 0.2 and 0.6 give a hold of 0.4
        // seconds. Equal times run a frame of no length.
        world.runFrame(releasedAt - pressedAt);
        EXPECT_TRUE(send(Release, kMiddle));
        EXPECT_EQ(std::exchange(clicks, 0), expected) << poppingIn << " " << pressedAt << " " << releasedAt;
    }
}

TEST_F(Ui, JustAfterATapChangesWhatLayUnderItAPressReachesNothing) {
    int clicks = 0;
    int flips = 0;
    box(Vec2(100)).add<Button>().addListener([&] { ++clicks; });
    box(Vec2(100), {400, 0}).add<Button>().addListener([&] { ++flips; });
    SceneObject& panel = box(Vec2(600));
    panel.add<UiImage>().takesTouches = true;
    box(Vec2(100), Vec2(0), &panel).add<Button>().addListener([&] { panel.setActive(false); });
    world.runFrame(1);
    // Whether the press was over the UI.
    const auto tapAfter = [&](double seconds, Vec2 at) {
        world.runFrame(seconds);
        const bool onUi = send(Press, at);
        send(Release, at);
        return onUi;
    };
    const Vec2 switchAt = kMiddle + Vec2(400, 0);
    // Beyond the buttons, which reach 50 from the middle, but within the panel, which reaches 300.
    const Vec2 bareGround = kMiddle + Vec2(0, 70);

    // A button that stays where it was takes both taps of a double tap.
    tapAfter(0, switchAt);
    tapAfter(0.05, switchAt);
    EXPECT_EQ(flips, 2);

    // The second tap of a double tap on a button that closes its panel reaches neither the button beneath
    // nor the bare ground, which the game would take. A tap aimed further away does.
    for (const auto& [second, onUi] :
         {std::pair{kMiddle, true}, {bareGround, true}, {kMiddle + 250.0f, false}}) {
        panel.setActive(true);
        tapAfter(1, kMiddle);
        EXPECT_FALSE(panel.activeSelf());
        EXPECT_EQ(tapAfter(0.08, second), onUi);
    }
    EXPECT_EQ(clicks, 0);
    // By now the screen has been still long enough, so the same spot belongs to the game again and
    // the lower button takes the next tap.
    EXPECT_FALSE(tapAfter(0.3, bareGround));
    tapAfter(0, kMiddle);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Ui, AListenerMayFailOrDestroyItsButtonAndTheTapStillCountsAsOnTheUi) {
    const LogRecorder log;
    SceneObject& object = box(Vec2(100));
    bool reached = false;
    auto& button = object.add<Button>();
    button.addListener([] { fail("broken"); });
    // Destroys the button while its listeners are being called, yet the third must still run.
    // Neither `object` nor `button` may be used after the release.
    button.addListener([&] { object.destroyNow(); });
    button.addListener([&] { reached = true; });
    world.runFrame(1);

    EXPECT_TRUE(send(Press, kMiddle));
    EXPECT_TRUE(send(Release, kMiddle));
    EXPECT_TRUE(reached);
    EXPECT_THAT(log.errors, testing::ElementsAre(testing::HasSubstr("broken")));
    EXPECT_FALSE(send(Press, kMiddle));
}

TEST_F(Ui, PressesAndMotionsChangeTheDrawingButNotTheTouches) {
    SceneObject& object = box(Vec2(100));
    object.add<UiImage>();
    object.add<Button>();
    world.runFrame(1);
    send(Press, kMiddle);
    // A held button is drawn smaller than its 10000 square pixels. Moving the pointer off it
    // brings back the full size.
    EXPECT_LT(drawnArea(), 9500);
    send(Move, Vec2(0));
    EXPECT_EQ(drawnArea(), 10000);

    auto& motion = object.add<UiMotion>();
    motion.kind = UiMotion::Kind::SlideIn;
    motion.amount = {800, 0};
    motion.seconds = 1;
    world.clock.timeScale = 0;
    world.runFrame(0.5);
    // Halfway through, an eighth of the 800 is left, so the box is drawn 100 to the right of its
    // place. It moves although the time scale is zero.
    EXPECT_RECT(drawnBounds(), 590, 910, 690, 1010);
    // The drawing starts at 590 here, so the middle is hit only because touches go by the resting
    // place.
    EXPECT_TRUE(ui.hitTest(kMiddle));
    world.runFrame(5);
    EXPECT_RECT(drawnBounds(), 490, 910, 590, 1010);
}

TEST_F(Ui, FillsShowTheirShareAndWhatIsInvisibleCostsNothing) {
    auto& image = box({200, 100}).add<UiImage>();
    image.fill = UiImage::Fill::Rightward;
    image.fillAmount = 0.25f;
    // A quarter of the width of 200 is 50, counted from the left edge at 440.
    EXPECT_RECT(drawnBounds(), 440, 910, 490, 1010);
    image.fill = UiImage::Fill::Clockwise;
    EXPECT_RECT(drawnBounds(), 540, 960, 640, 1010);
    // The arc leaves out the wedge between the two bottom corners. Its angles stretch with the
    // image, so that wedge is a quarter of the 20000 square pixels. An amount of 7 counts as 1.
    image.arcStart = -135;
    image.arcSweep = 270;
    image.fillAmount = 7;
    EXPECT_NEAR(drawnArea(), 15000, 1);

    // Every comparison with NaN is false, so it needs its own case beside zero and negative
    // amounts.
    for (float nothing : {0.0f, -1.0f, std::nanf("")}) {
        image.fillAmount = nothing;
        EXPECT_TRUE(drawn().vertices().empty());
    }
    image.fillAmount = 1;
    image.color.a = 0;
    EXPECT_TRUE(drawn().vertices().empty());
}

TEST_F(Ui, ABorderKeepsItsSizeAndAnOpaqueScreenHidesAllBeneath) {
    box(Vec2(100)).add<UiImage>();
    auto& cover = box(Canvas::kDesignSize).add<UiImage>();
    cover.sprite = share(Sprite(share(Texture(Image(2, 2, Color(1)))), Vec2(40), Vec4(10)));
    // The box beneath would add 10000 if it were still drawn.
    EXPECT_EQ(drawnArea(), 1080 * 1920);
    EXPECT_TRUE(overlay.coversScreen);
    // The first patch ends 10 from both edges however far the sprite is stretched. In the texture
    // 10 of 40 is 0.25, and v runs downwards, which makes it 0.75.
    EXPECT_EQ(overlay.vertices()[2].position, Vec2(10));
    EXPECT_EQ(overlay.vertices()[2].uv, Vec2(0.25f, 0.75f));

    cover.sprite = share(Sprite(share(Texture(Image(2, 2, Color(0.9f)))), Vec2(40)));
    EXPECT_FALSE(drawn().coversScreen);
    cover.setNativeSize();
    // The cover has shrunk to its sprite's 40 by 40, and both images are drawn.
    EXPECT_EQ(drawnArea(), 100 * 100 + 40 * 40);
}

TEST_F(Ui, ATextIsPaintedPixelForPixelOnlyWhenItChangesAndShrinksToFit) {
    // Odd sizes put the centre on half a pixel, so the text lands on whole pixels only if it is
    // rounded.
    world.screenSize = {701, 1301};
    SceneObject& object = box({200, 60});
    auto& label = object.add<UiText>();
    label.font = share(Font::fromFiles({{FOURLANE_LATIN_FONT}}, U"0123456789"));
    label.text = "12";
    // Holding the reference keeps the texture alive, so an equal pointer below really means the
    // same texture and not a new one at the same address.
    const Ref<Texture> first = drawn().batches().at(0).texture;
    EXPECT_EQ(drawn().batches().at(0).texture, first);
    const Rect small = drawnBounds();
    EXPECT_RECT(small, std::round(small.min.x), std::round(small.min.y), small.min.x + first->image.width,
                small.min.y + first->image.height);

    label.text = "2147483647000";
    // Thirteen digits are too wide for the box at full size, so they are scaled down until they
    // just fill its width.
    EXPECT_NEAR(drawnBounds().size().x, screenRect(object).size().x, 4);
}

}  // namespace
}  // namespace engine
