// The engine's services, a canvas and plain templates: all that the SDK needs around it. Its state is static;
// each test finds it fresh and leaves it fresh.
#pragma once

#include <gmock/gmock.h>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/platform/key_value_store.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui_system.h"
#include "sdk/analytics/zolt_game_analytics.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/launch.h"
#include "sdk/static_state.h"

namespace sdk {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Lines = std::vector<std::string>;

// The fresh state is a base, so that it resets again after the scene has gone.
class SdkTest : public testing::Test, private FreshStaticState {
protected:
    static constexpr std::int64_t kLaunchTime = 1'900'000'000'000;  ///< Milliseconds since 1970.
    static constexpr engine::Vec2 kViewSize{400, 200};

    engine::LogRecorder log;
    engine::Resources resources;
    engine::KeyValueStore store;
    engine::WallClock wallClock;
    engine::HttpClient http;
    engine::UiSystem ui;
    engine::Scene scene;
    engine::SceneObject& canvas = scene.create("Canvas");
    LaunchSettings settings{.contentFolder = FOURLANE_CONTENT_DIR};
    Lines outcomes;  ///< Of the callbacks that `video` has made.

    SdkTest();

    /// Starts the SDK on a configuration whose "test" section has these members.
    void start(const std::string& members = "");
    void startWithText(const std::string& configText);

    /// Replaces the active configuration, as a login does.
    static void configure(const std::string& members);

    /// One frame, with the wall clock keeping pace.
    void frame(double seconds = 0.25);
    void run(double seconds);

    /// Runs frames in which no game time passes, while a server or a Java thread does its work.
    void waitUntil(const std::function<bool()>& condition);
    void waitForReplies();

    /// Presses and releases the pointer in the middle of the object.
    void tap(const engine::SceneObject& object);

    /// A callback that notes "<name> won" or "<name> failed: <reason>" in `outcomes`.
    RewardVideoCallBack video(const std::string& name = "video");

    /// The plain lines since the last call, without the SDK's prefix.
    Lines takeLog();
    Lines takeErrors() { return std::exchange(log.errors, {}); }

    static ZoltAdManager& ads() { return *ZoltUtils::adManager; }
    int countObjects(std::string_view name);

    /// An error that the test has not taken fails it.
    void TearDown() override { EXPECT_THAT(log.errors, IsEmpty()); }
};

}  // namespace sdk
