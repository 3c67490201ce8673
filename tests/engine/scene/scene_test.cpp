/*
 * Checks when a scene calls its components and what it guarantees around those calls. Tests plug
 * functions into a `Script` or let a `Diary` note its callbacks, then advance time with `runFrame`
 * and compare the collected lines. Fixed steps are 0.01 seconds of game time, so the seconds
 * handed to a frame decide how many steps it runs. Errors raised inside callbacks are expected in
 * the recorded log instead of reaching the test.
 */
#include "engine/scene/scene.h"

#include <gmock/gmock.h>

#include <cmath>
#include <thread>

#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A component whose callbacks are whatever the test plugs in.
struct Script : Component {
    // Empty functions rather than unset ones, since calling an unset `std::function` throws.
    std::function<void()> start = [] {}, frame = [] {}, step = [] {};

    void onStart() override { start(); }
    void onFrame() override { frame(); }
    void onFixedStep() override { step(); }
};

// Writes to a list it does not own, so the list has to outlive the component.
struct Diary : Component {
    std::vector<std::string>& lines;

    explicit Diary(std::vector<std::string>& target) : lines(target) {}
    void onCreate() override { lines.push_back("create"); }
    void onEnable() override { lines.push_back("enable"); }
    void onStart() override { lines.push_back("start"); }
    void onDisable() override { lines.push_back("disable"); }
    void onDestroy() override { lines.push_back("destroy"); }
    void onPause(bool paused) override { lines.push_back(paused ? "pause" : "resume"); }
    // Returning false marks the message as not understood, which the scene reports as an error.
    bool onMessage(std::string_view method, std::string_view text) override {
        if (method == "note") lines.emplace_back(text);
        return method == "note";
    }
};

// Members are destroyed in reverse order, so the scene goes first, while the lines its components
// refer to still exist.
struct SceneTest : testing::Test {
    LogRecorder log;
    std::vector<std::string> lines;
    Scene scene;

    Script& script(std::string name = "script") { return scene.create(std::move(name)).add<Script>(); }
};

TEST_F(SceneTest, ComponentLivesThroughItsCallbacksInOrder) {
    SceneObject& parent = scene.create("parent");
    parent.setActive(false);
    const Handle<Diary> diary = scene.create("child", &parent).add<Diary>(lines);
    scene.runFrame(0.02);
    EXPECT_THAT(lines, IsEmpty());
    // Under an inactive parent the child has had no callback and cannot be found by name.
    EXPECT_EQ(scene.tryFind("child"), nullptr);

    parent.setActive(true);
    scene.runFrame(0.02);
    std::thread([&] { scene.post("child", "note", "hello"); }).join();
    scene.post("child", "shout", "");
    scene.runFrame(0.02);
    scene.setPaused(true);
    // The repeated pause must add no second line.
    scene.setPaused(true);
    scene.setPaused(false);
    parent.destroy();
    // `destroy` only takes effect in the next frame, so the handle still holds here.
    EXPECT_TRUE(diary);
    scene.runFrame(0.02);

    EXPECT_FALSE(diary);
    EXPECT_THAT(lines,
                ElementsAre("create", "enable", "start", "hello", "pause", "resume", "disable", "destroy"));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("shout")));
}

TEST_F(SceneTest, FixedStepsHitEveryWholeSecondAtAnyFrameRate) {
    std::vector<double> wholeSeconds;
    script().step = [&] {
        // The exact comparison demands that the clock hits whole seconds without accumulated
        // rounding error.
        if (std::fmod(scene.clock.time(), 1.0) == 0) wholeSeconds.push_back(scene.clock.time());
    };
    for (int rate : {30, 144, 7}) {
        for (int frame = 0; frame < rate; ++frame) scene.runFrame(1.0 / rate);
    }
    // The fractions of the three seconds may add up to slightly less than 3, and half a step more
    // makes sure the last one is reached.
    scene.runFrame(0.005);
    EXPECT_THAT(wholeSeconds, ElementsAre(1, 2, 3));

    const std::int64_t before = scene.clock.stepCount();
    scene.runFrame(3600);
    scene.runFrame(0);
    // An hour would be 360000 steps. The frame stops at the limit, and the empty frame after it
    // shows that the rest is dropped rather than caught up later.
    EXPECT_EQ(scene.clock.stepCount() - before, kMaxStepsPerFrame);
}

TEST_F(SceneTest, PendingStartsRunBeforeAnyLaterCallback) {
    Script& builder = script();
    script().frame = [&] { lines.push_back("bystander frame"); };
    builder.frame = [&] {
        Script& menu = script();
        // Set after the component was added, so this works only because starts wait until the
        // running callback has returned.
        menu.start = [&] { lines.push_back("menu start"); };
        menu.frame = [&] { lines.push_back("menu frame"); };
        script().start = [&] { lines.push_back("car start"); };
    };
    scene.runFrame(0.001);
    EXPECT_THAT(lines, ElementsAre("menu start", "car start", "bystander frame", "menu frame"));
}

TEST_F(SceneTest, EveryPressAndReleaseReachesExactlyOneStepAndADragOneOfItsOwn) {
    using enum PointerEvent::Kind;
    float seen = 0;
    script().step = [&] {
        const Pointer& pointer = scene.pointer;
        const float x = pointer.position().x;
        // Stores the new position and compares the old one with it in one go.
        const bool moved = std::exchange(seen, x) != x;
        if (pointer.pressed()) lines.push_back(fmt::format("press {}", x));
        if (pointer.released()) lines.push_back(fmt::format("release {}", x));
        if (moved && !pointer.pressed() && !pointer.released()) lines.push_back(fmt::format("at {}", x));
    };
    for (const double frameSeconds : {0.001, 0.01, 0.2}) {
        lines.clear();
        // With time stopped no step runs, so all eight events pile up across frames and must still
        // come out one by one.
        scene.clock.timeScale = 0;
        float x = 0;
        for (const auto kind : {Move, Press, Move, Move, Release, Press, Release, Move}) {
            scene.pointer.push({kind, {++x, 0}});
            scene.runFrame(frameSeconds);
        }
        EXPECT_THAT(lines, IsEmpty());
        scene.clock.timeScale = 1;
        // Even at 0.001 seconds this gives ten steps, enough for the six expected lines.
        for (int frame = 0; frame < 100; ++frame) scene.runFrame(frameSeconds);
        // The moves between a press and a release are one drag, seen in a step between them; the moves
        // before the press and after the release are only where the next press will find the pointer.
        EXPECT_THAT(lines, ElementsAre("press 2", "at 4", "release 5", "press 6", "release 7", "at 8"))
            << frameSeconds;
    }
}

TEST_F(SceneTest, DrawingBlendsStepsAndSnapsOnAJump) {
    Script& mover = script();
    SceneObject& rider = scene.create("rider", &mover.object());
    rider.setLocalPosition({0, 1, 0});
    float stride = 1;
    mover.step = [&] { mover.object().setPosition(mover.object().position() + Vec3(stride, 0, 0)); };

    scene.runFrame(0.0225);
    // 0.0225 seconds are two steps and a quarter, so the mover is drawn a quarter of the way from
    // 1 to 2, and the rider follows it.
    EXPECT_EQ(rider.drawnPose().position, Vec3(1.25f, 1, 0));
    stride = 100;
    scene.runFrame(0.01);
    // Blending would draw 27, a quarter of the way from 2 to 102; a jump this long shows its end
    // at once.
    EXPECT_EQ(rider.drawnPose().position, Vec3(102, 1, 0));
}

TEST_F(SceneTest, CallbackOutlivesItsOwnObject) {
    Script& doomed = script("doomed");
    const Handle<SceneObject> handle = doomed.object();
    doomed.frame = [&] {
        doomed.object().destroyNow();
        scene.create("takes the slot");
        // The component and its object must remain readable until the callback returns, even
        // though a new object has been created since.
        lines.push_back(doomed.object().name);
    };
    scene.runFrame(0.01);
    scene.runFrame(0.01);
    // One line after two frames: the destroyed object is not called again.
    EXPECT_THAT(lines, ElementsAre("doomed"));
    EXPECT_FALSE(handle);
    EXPECT_THROW(handle->setActive(true), Error);
}

TEST_F(SceneTest, AnErrorEndsOneCallbackAndNamesItsObject) {
    Script& broken = scene.create("arm", &scene.create("robot")).add<Script>();
    const std::function<void()> mistakes[] = {[&] { broken.object().child(3); },
                                              [&] { broken.object().get<Diary>(); }, [&] { at(lines, -1); },
                                              [&] { scene.find("nobody"); }};
    script().frame = [&] { lines.push_back("next"); };
    for (const auto& mistake : mistakes) {
        broken.frame = mistake;
        scene.runFrame(0.01);
    }
    // The other script ran in each of the four frames despite the error.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_THAT(log.errors, AllOf(testing::SizeIs(4), testing::Each(HasSubstr("robot/arm"))));
}

// The coroutine keeps references, not copies, so both arguments must outlive it. Destroying the
// owner lets it run on to its next wait, from which it never returns.
Routine countDown(std::vector<std::string>& lines, Component& owner) {
    lines.push_back("begun");
    co_await seconds(1);
    lines.push_back("waited");
    co_await nextFrame();
    owner.object().destroyNow();
    lines.push_back("destroyed");
    co_await nextFrame();
    lines.push_back("never");
}

Routine stumble() {
    // Waiting first makes the failure happen inside a later frame, not in the call that starts the
    // routine.
    co_await nextFrame();
    fail("stumbled");
}

TEST_F(SceneTest, RoutinesWaitInGameTimeAndEndWithTheirOwner) {
    Script& owner = script("owner");
    owner.startRoutine(stumble());
    owner.startRoutine(countDown(lines, owner));
    scene.clock.timeScale = 0;
    // Five real seconds at time scale 0 must not count towards the one-second wait.
    scene.runFrame(5);
    scene.clock.timeScale = 1;
    // 59 frames make 0.983 seconds, just short; the next one completes the wait.
    for (int frame = 0; frame < 59; ++frame) scene.runFrame(1.0 / 60);
    EXPECT_THAT(lines, ElementsAre("begun"));
    scene.runFrame(1.0 / 60);
    EXPECT_THAT(lines, ElementsAre("begun", "waited"));
    for (int frame = 0; frame < 3; ++frame) scene.runFrame(1.0 / 60);
    EXPECT_THAT(lines, ElementsAre("begun", "waited", "destroyed"));
    EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("owner"), HasSubstr("stumbled"))));
}

TEST_F(SceneTest, ANewParentKeepsTheWorldOrTheLocalPose) {
    SceneObject& parent = scene.create("parent");
    parent.setPosition({10, 0, 0});
    parent.setRotation(euler({0, 90, 0}));
    parent.setLocalScale(Vec3(2));
    for (const auto& [keep, expected] :
         {std::pair{Keep::WorldPose, Vec3(0, 0, 1)}, {Keep::LocalPose, Vec3(12, 0, 0)}}) {
        SceneObject& child = scene.create("child");
        child.setPosition({0, 0, 1});
        child.setParent(&parent, keep);
        EXPECT_LT(glm::distance(child.position(), expected), 1e-5f);
        // A parent under its own child would close a loop.
        EXPECT_THROW(parent.setParent(&child, keep), Error);
    }
}

TEST(Random, KeepsToItsRangesAndRepeatsForASeed) {
    Random first(7), second(7);
    std::array<int, 3> seen{};
    for (int i = 0; i < 300; ++i) {
        const int draw = first.range(4, 7);
        ASSERT_EQ(draw, second.range(4, 7));
        // Whole numbers exclude the upper end: only 4, 5 and 6 fit the three counters, each
        // expected about 100 times.
        ++at(seen, draw - 4);
    }
    EXPECT_THAT(seen, testing::Each(testing::Gt(70)));
    for (int i = 0; i < 300; ++i) {
        EXPECT_THAT(first.range(0.5f, 0.6f), AllOf(testing::Ge(0.5f), testing::Le(0.6f)));
        EXPECT_LE(glm::length(first.insideUnitSphere()), 1);
    }
}

}  // namespace
}  // namespace engine
