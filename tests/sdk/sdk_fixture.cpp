/*
 * Builds a small scene around the SDK and moves it by hand. The constructor sets the clock and the
 * canvas; starting then applies the settings and instantiates a facade whose templates are plain
 * rectangles with buttons. After that, time passes only through `frame`, on which running, waiting
 * and tapping are built, so a test decides when timers and replies take effect.
 */
#include "tests/sdk/sdk_fixture.h"

#include <thread>

#include "engine/platform/json.h"
#include "engine/ui/canvas.h"
#include "sdk/ads/ad_views.h"

namespace sdk {
namespace {

/// A rectangle with a row of buttons.
template <class Behaviour>
engine::Ref<engine::Template> view(std::string name, engine::Vec2 size, const Lines& buttons) {
    engine::Template root(std::move(name));
    root.add<engine::UiRect>().size = size;
    root.add<Behaviour>();
    for (const std::string& buttonName : buttons) {
        engine::Template& button = root.addChild(buttonName);
        // The new button is already counted, so the first stands at 0, the next at 60, then 120.
        // At a width of 50 they leave gaps of 10, and a tap on one cannot hit its neighbour.
        button.pose.position.x = 60 * static_cast<float>(root.children.size() - 1);
        button.add<engine::UiRect>().size = {50, 50};
        button.add<engine::Button>();
    }
    return engine::share(std::move(root));
}

}  // namespace

SdkTest::SdkTest() {
    wallClock.set(engine::WallClock::Instant(std::chrono::milliseconds(kLaunchTime)));
    canvas.add<engine::Canvas>();
}

void SdkTest::start(const std::string& members) {
    // `members` is the inside of an object without its braces; an empty text gives an empty "test"
    // section.
    startWithText(R"({"other": {"jorn_app_id": "app"}, "test": {)" + members + "}}");
}

void SdkTest::startWithText(const std::string& configText) {
    settings.configText = configText;
    // The settings must be in force before the facade is instantiated below, because it reads the
    // configuration as it starts.
    applyLaunchSettings(settings);

    // Tests reach these buttons by index, so the order counts: 0 closes, 1 and 2 are the clicks.
    const Lines advertButtons = {"BtnClose", "BtnDownLoad", "BtnHideDownLoad"};
    engine::Template holder(ZoltConstant::FacadeObject);
    auto& facade = holder.add<ZoltUtils>();
    facade.privacyWidgetPrefabs = view<PrivacyWidget>("privacy", kViewSize, {"open"});
    facade.moreGamesWidgetPrefabs = view<MoreGameWidget>("more games", kViewSize, {"open"});
    facade.nativeBannerAdPrefabs = view<NativeBannerAd>("banner", kViewSize, advertButtons);
    facade.nativeIntersitialAdPrefabs = view<NativeIntersititialAd>("interstitial", kViewSize, advertButtons);
    facade.nativeIconAdPrefabs = view<NativeIconAd>("icon", kViewSize, advertButtons);
    scene.instantiate(holder);
}

void SdkTest::configure(const std::string& members) {
    ZoltUtils::configJsonData = std::make_shared<const engine::Json>(engine::parseJson('{' + members + '}'));
}

void SdkTest::frame(double seconds) {
    // The clock moves first, then replies are delivered, then the scene runs. Reply handlers thus
    // see the new time, and the scene sees their results in the same frame.
    wallClock.advance(std::chrono::duration<double>(seconds));
    engine::HttpClient::current().poll();
    scene.runFrame(seconds);
}

void SdkTest::run(double seconds) {
    // Steps of a quarter are exact in binary, so 1.75 gives exactly 7 frames. Other lengths round
    // up: 0.3 gives 2.
    for (double passed = 0; passed < seconds; passed += 0.25) frame();
}

void SdkTest::waitUntil(const std::function<bool()>& condition) {
    // With a sleep of at least 1 ms a round, this waits a minute or more before it gives up.
    constexpr int kPatience = 60'000;
    for (int frames = 0; frames < kPatience && !condition(); ++frames) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame(0);
    }
    // A failed assertion leaves this helper, not the test that called it.
    ASSERT_TRUE(condition());
}

void SdkTest::waitForReplies() {
    // Asks the current client and not `http`, since a derived fixture may bring its own.
    waitUntil([] { return !engine::HttpClient::current().busy(); });
}

void SdkTest::tap(const engine::SceneObject& object) {
    using enum engine::PointerEvent::Kind;
    const engine::Vec2 pixel = engine::screenRect(object).centre();
    // As a player does, it waits for what lies there to settle: the UI takes no press before then.
    for (int frames = 0; frames < 40 && !ui.lands(pixel); ++frames) frame(0.05);
    ASSERT_TRUE(ui.lands(pixel)) << object.path();
    for (engine::PointerEvent event : {engine::PointerEvent{Press, pixel}, {Release, pixel}})
        ui.handle(event);
    frame(0);
}

RewardVideoCallBack SdkTest::video(const std::string& name) {
    // The name is copied, but `this` is not kept alive: the callback must not be called after the
    // fixture has gone.
    return {[this, name] { outcomes.push_back(name + " won"); },
            [this, name](const std::string& reason) { outcomes.push_back(name + " failed: " + reason); }};
}

Lines SdkTest::takeLog() {
    constexpr std::string_view kPrefix = "[ZoltCommon]:";
    Lines lines = std::exchange(log.plain, {});
    // Lines without the prefix are marked "(bare)", so a test notices when a message changes from
    // one kind to the other.
    for (std::string& line : lines)
        line = line.starts_with(kPrefix) ? line.substr(kPrefix.size()) : "(bare) " + line;
    return lines;
}

int SdkTest::countObjects(std::string_view name) {
    int count = 0;
    canvas.forEach([&](const engine::SceneObject& object) { count += object.name == name; });
    return count;
}

}  // namespace sdk
