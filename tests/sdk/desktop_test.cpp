// The desktop variant against a real server.
#include "engine/core/temp_folder.h"
#include "engine/platform/json.h"
#include "tests/sdk/sdk_fixture.h"
#include "tests/support/loopback_server.h"

namespace sdk {
namespace {

constexpr char kLogin[] = "/as/login/v2";

struct Desktop : SdkTest {
    support::LoopbackServer server;

    // start() logs in, so the server's answer and the saved UUID must be in place before it. The
    // fixed UUID keeps the posted text predictable, and an app_data of null leaves the
    // configuration as it was.
    Desktop() {
        settings.platform = Platform::Desktop;
        settings.analyticsHost = server.host();
        server.answer(kLogin, R"({"code": 0, "data": {"uid": 42}, "app_data": null})");
        store.setString(ZoltConstant::ST_KEY_UUID, "device");
    }

    void logIn(const std::string& members = "") {
        start(members);
        waitForReplies();
    }

    /// The path and the field "data" of the latest post.
    std::string posted() {
        waitForReplies();
        const auto request = server.requests().back();
        return request.path + ' ' + request.data;
    }

    // The members that login, level, event and advert posts all carry. Before a login uid is -1,
    // afterwards the server's. Their order counts, because the posts are compared as text.
    static std::string common(int uid = 42) {
        return fmt::format(
            R"("app_id":"app","sdk_version":"1.0.5","app_type":3,"country":"CN","uuid":"device",)"
            R"("uid":{},"is_aes":false)",
            uid);
    }
};

TEST_F(Desktop, LogsInAdoptsTheServersConfigurationAndReportsALevel) {
    const engine::TempFolder folder;
    engine::KeyValueStore saved(folder.path());
    saved.setString(ZoltConstant::ST_KEY_UUID, "device");
    server.answer(kLogin, R"({"code": "0", "data": {"uid": "42"}, "app_data": {"from": "server"}})");
    // Holds the login's reply back, which keeps the SDK between start and login for the checks up
    // to the release.
    server.hang(true);
    start(R"("from": "file")");
    ZoltUtils::registerServerInitEvent([this] { outcomes.push_back(ZoltUtils::getConfigStrValue("from")); });
    run(1);
    ads().showBannerAd(ZoltAdLocation::Home);
    ads().showReardVideoAd(video("early"));
    // Adverts asked for this early put nothing on the canvas, and the video fails at once instead
    // of waiting for the login.
    EXPECT_EQ(canvas.childCount(), 0);

    server.hang(false);
    // Sent before a login has succeeded, hence uid -1. The strings "0" and "42" in the reply are
    // taken as numbers, and the registered event runs after the server's configuration is adopted,
    // since it reads "server".
    EXPECT_EQ(posted(), "/as/login/v2 {" + common(-1) + '}');
    EXPECT_THAT(server.requests().back().body, testing::StartsWith("data=%7B%22app_id%22%3A%22app%22%2C"));
    ads().showReardVideoAd(video());
    EXPECT_THAT(outcomes, ElementsAre("early failed: 激励视频加载失败！", "server", "video won"));

    // The user id is on disk although no frame has ended.
    const engine::TempFolder copy;
    // The copy is taken while saved is still open, so a value written out only on closing would be
    // missing.
    std::filesystem::copy(folder.path(), copy.path());
    EXPECT_EQ(engine::KeyValueStore(copy.path()).getInt(ZoltConstant::ST_KEY_UID), 42);

    for (const auto& [report, status] : {std::pair{&ZoltGameAnalytics::GameStart, 1},
                                         {&ZoltGameAnalytics::GameWin, 2},
                                         {&ZoltGameAnalytics::GameFail, 3}}) {
        // time is in milliseconds: one second has been run since the launch, hence the 1000.
        report(7);
        EXPECT_EQ(posted(), fmt::format(R"(/ae/glevel {{"level_id":7,"status":{},"time":{},{}}})", status,
                                        kLaunchTime + 1000, common()));
        EXPECT_EQ(takeLog().back(), "[JornAnalytics] --- 上报关卡事件成功:");
    }
}

TEST_F(Desktop, ALoginThatIsNotAcceptedChangesNothingAndTheSdkStillStarts) {
    server.answer(kLogin, "", 503);
    logIn(R"("from": "file")");
    EXPECT_TRUE(ZoltUtils::commonIsInit);
    EXPECT_THAT(takeErrors(), ElementsAre("[ZoltCommon]:测试模式拉取配置失败"));

    // In turn: a refusal, no code, no uid, a uid of 2^32, which cut to 32 bits would pass as 0,
    // null, no JSON at all, 100,000 open brackets, which could exhaust the stack of a recursive
    // parser, and 2 MiB of blanks.
    const std::string replies[] = {R"({"code": 1, "data": {"uid": 1}, "app_data": {}})",
                                   R"({"data": {"uid": 1}, "app_data": {}})",
                                   R"({"code": 0, "data": {}, "app_data": {}})",
                                   R"({"code": 0, "data": {"uid": 4294967296}, "app_data": {}})",
                                   "null",
                                   "<html>",
                                   std::string(100'000, '['),
                                   std::string(2 << 20, ' ')};
    for (const std::string& reply : replies) {
        server.answer(kLogin, reply);
        std::optional<bool> outcome;
        ZoltGameAnalytics::login([&](bool success, const std::string&) { outcome = success; });
        waitForReplies();
        EXPECT_EQ(outcome, false) << reply.substr(0, 50);
    }
    EXPECT_EQ(takeErrors().size(), 6u);  // All but the refusal and the transfer that was broken off.
    EXPECT_FALSE(store.has(ZoltConstant::ST_KEY_UID));
    EXPECT_EQ(ZoltUtils::getConfigStrValue("from"), "file");
    // Ten seconds are the period of the advert queue, which must not run without a login.
    run(10);
    EXPECT_THAT(takeLog(), Not(Contains(HasSubstr("处理广告事件队列"))));
}

TEST_F(Desktop, AHostileLoginReplyIsRefusedWholeAndLoggedWithItsControlsEscaped) {
    logIn();
    // An escape sequence that clears a terminal, then a line break and what looks like a line of
    // the log itself.
    const std::string garbage = "\x1B[2J\r\n[ZoltCommon]:forged";
    // Line breaks between tokens are valid JSON, so the first reply is accepted. The second has
    // raw control characters inside a string, which JSON forbids; the third escapes them and fails
    // because uid is no integer. The last two carry text after the object; in one a NUL stands
    // before it, where code for C strings would stop and see a whole object.
    const struct {
        std::string reply;
        bool accepted;
    } replies[] = {
        {"{\"code\": 0,\r\n \"data\": {\"uid\": 7}}", true},
        {R"({"code": 0, "data": {"uid": ")" + garbage + R"("}})", false},
        {R"({"code": 0, "data": {"uid": "\u001B[2J\r\n[ZoltCommon]:forged"}})", false},
        {R"({"code": 0, "data": {"uid": 7}})" + std::string(1, '\0') + garbage, false},
        {R"({"code": 0, "data": {"uid": 7}} )" + garbage, false},
    };
    for (const auto& [reply, accepted] : replies) {
        server.answer(kLogin, reply);
        std::optional<bool> outcome;
        ZoltGameAnalytics::login([&](bool success, const std::string&) { outcome = success; });
        waitForReplies();
        EXPECT_EQ(outcome, accepted) << engine::jsonText(reply);
    }
    const Lines errors = takeErrors();
    EXPECT_THAT(errors, Contains(HasSubstr(R"("\x1B[2J\r\n[ZoltCommon]:forged" is not a 32-bit integer)")));
    Lines lines = takeLog();
    lines.insert(lines.end(), errors.begin(), errors.end());
    EXPECT_THAT(lines, Contains(HasSubstr(R"({"code": 0,\r\n "data")")));
    for (const std::string& line : lines) {
        // unsigned char matters: as signed char, the bytes of the Chinese text would be negative
        // and count as control characters.
        EXPECT_TRUE(std::ranges::none_of(line, [](unsigned char letter) {
            return letter < ' ' || letter == 0x7F;
        })) << engine::jsonText(line);
    }
    // The accepted reply replaced the 42 from logIn with 7, and the four refused ones left it
    // alone.
    EXPECT_EQ(store.getInt(ZoltConstant::ST_KEY_UID), 7);
}

TEST_F(Desktop, OnlyAnObjectReplacesTheConfiguration) {
    logIn(R"("from": "file")");
    // No app_data, an array, and a string that merely contains an object: the login succeeds each
    // time and the configuration stays.
    for (const std::string appData : {"", R"(, "app_data": [])", R"(, "app_data": "{}")"}) {
        server.answer(kLogin, R"({"code": 0, "data": {"uid": 7})" + appData + '}');
        ZoltGameAnalytics::login(
            [&](bool success, const std::string&) { outcomes.push_back(success ? "in" : "out"); });
        waitForReplies();
        EXPECT_EQ(ZoltUtils::getConfigStrValue("from"), "file");
    }
    EXPECT_THAT(outcomes, ElementsAre("in", "in", "in"));
}

TEST_F(Desktop, PostsCustomEventsWithTheirTypesAndEscapes) {
    logIn();
    const auto event = [](const char* members) {
        return fmt::format(R"(/ae/event {{"event_key":"\u540D","event_type":2,{},{}}})", members, common());
    };
    ZoltGameAnalytics::EventWithName("名");
    EXPECT_EQ(posted(), event(R"("event_value_type":0)"));
    ZoltGameAnalytics::EventWithNameAndIntValue("名", 3);
    // The value travels as a floating-point number, so 3 is posted as 3.0.
    EXPECT_EQ(posted(), event(R"("event_value":3.0,"event_value_type":1)"));
    ZoltGameAnalytics::EventWithNameAndstringValue("名", "a&b+\n");
    // & and + have meanings of their own in form data, so they arrive intact only if the body
    // encodes them.
    EXPECT_EQ(posted(), event(R"("event_value":"a&b+\n","event_value_type":2)"));
    ZoltGameAnalytics::EventWithNameAndJsonValue("名", {{"k", "值"}});
    EXPECT_EQ(posted(), event(R"("event_value":"{\"k\":\"\\u503C\"}","event_value_type":3)"));
}

TEST_F(Desktop, WithoutAnAppIdOnlyLoginsArePostedEachWithAFreshUuid) {
    store.remove(ZoltConstant::ST_KEY_UUID);
    startWithText(R"({"other": {"jorn_app_id": ""}, "test": {}})");
    // The second login; start made the first. With no UUID saved, each draws a new one, which is
    // why the two posts differ.
    ZoltGameAnalytics::login(nullptr);
    ZoltGameAnalytics::GameStart(1);
    ZoltGameAnalytics::EventWithName("event");
    ZoltGameAnalytics::EventAd(JornAdType::BANNER, JornAdStatus::CLICK);
    waitForReplies();
    EXPECT_THAT(ZoltGameAnalytics::eventAdList, IsEmpty());
    EXPECT_EQ(std::ranges::count(takeLog(), "[JornAnalytics] --- jorn_app_id 未配置，不进行上报！"), 3);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_THAT(requests[0].data, testing::ContainsRegex(R"("uuid":"[0-9a-f]{32}")"));
    EXPECT_NE(requests[0].data, requests[1].data);
}

TEST_F(Desktop, ABatchThatFailsIsSentAgainWithTheNewerEvents) {
    logIn();
    const auto batch = [](const std::string& records) {
        return "/ae/ad {" + common() + R"(,"ad_data":)" + engine::jsonText('[' + records + ']') + '}';
    };
    const std::string first = R"({"ad_type":3,"ad_status":0,"time":1900000000000})";
    const std::string second =
        R"({"ad_type":1,"ad_status":4,"ad_id":"x",)"
        R"("ad_info":{"adId":"x","code":-1,"msg":"m","tag":"t"},"time":1900000010000})";
    const std::string third = R"({"ad_type":9,"ad_status":12,"ad_info":{"adId":""},"time":1900000030000})";

    // The queue is posted every 10 seconds, and events leave it after a reply that reports
    // success. The post at 10 gets status 503, and the one at 20, with both events, gets text that
    // is no JSON, which alone logs an error.
    server.answer("/ae/ad", "busy", 503);
    ZoltGameAnalytics::EventAd(JornAdType::REWARD_VIDEO, JornAdStatus::REQUEST);
    run(10);
    EXPECT_EQ(posted(), batch(first));

    server.answer("/ae/ad", "not JSON");
    ZoltGameAnalytics::EventAdWithObj(JornAdType::BANNER, JornAdStatus::SHOW_FAIL,
                                      AdEventParameter("x", -1, "m", "t"));
    run(10);
    EXPECT_EQ(posted(), batch(first + ',' + second));
    EXPECT_EQ(takeErrors().size(), 1u);

    server.answer("/ae/ad", R"({"code": 0})");
    server.hang(true);
    // This post, at 30, stays unanswered. The third event joins the queue, and the turn at 40
    // finds 3 waiting and a post under way, so it sends nothing. Once the reply comes, just the
    // two posted events leave, and the third is sent at 50.
    run(10);
    ZoltGameAnalytics::EventAdWithObj(JornAdType::NATIVE, JornAdStatus::AD_ID_REQUEST_FAIL,
                                      AdEventParameter(""));
    run(10);
    EXPECT_EQ(takeLog().back(), "[JornAnalytics] --- 处理广告事件队列：#length=3 #isProcessQueue=True");
    server.hang(false);
    EXPECT_EQ(posted(), batch(first + ',' + second));
    run(10);
    EXPECT_EQ(posted(), batch(third));
    EXPECT_THAT(ZoltGameAnalytics::eventAdList, IsEmpty());
    EXPECT_EQ(server.requests().size(), 5u);
}

TEST_F(Desktop, EachPostLogsWhereItGoesAndHowItEnded) {
    logIn();
    const std::string url = "http://" + server.host();
    constexpr char kReply[] = R"({"code": 0, "data": {"uid": 42}})";
    const struct {
        const char* path;
        std::function<void()> send;
        Lines before;
        Lines delivered, refused;
    } posts[] = {
        {kLogin,
         [] { ZoltGameAnalytics::login(nullptr); },
         {"[JornAnalytics] --- 调用登录接口", "[JornAnalytics] --- 获取设备信息完成！"},
         {std::string("[JornAnalytics] --- 登录成功! >>result:") + kReply, "[JornAnalytics] ---  #uid=42"},
         {"[JornAnalytics] --- 登录失败!"}},
        {"/ae/glevel",
         [] { ZoltGameAnalytics::GameStart(3); },
         {"GameStart #level=3"},
         {"[JornAnalytics] --- 上报关卡事件成功:"},
         {"[JornAnalytics] --- 上报关卡事件失败:"}},
        {"/ae/event",
         [] { ZoltGameAnalytics::EventWithName("e"); },
         {"上报自定义事件:e"},
         {"[JornAnalytics] --- 上报自定义事件成功:"},
         {"[JornAnalytics] --- 上报自定义事件失败:"}},
        {"/ae/ad",
         [this] {
             ZoltGameAnalytics::EventAd(JornAdType::BANNER, JornAdStatus::CLICK);
             run(10);
         },
         {"[JornAnalytics] --- 处理广告事件队列：#length=1 #isProcessQueue=False"},
         {"[JornAnalytics] --- 上报广告事件队列成功!"},
         {"[JornAnalytics] --- 上报广告事件队列失败！"}},
    };
    // The delivered round comes first: it empties the advert queue, so the refused round also
    // starts with #length=1.
    for (const bool delivered : {true, false}) {
        for (const auto& post : posts) {
            SCOPED_TRACE(post.path);
            server.answer(post.path, delivered ? kReply : "down", delivered ? 200 : 503);
            takeLog();
            post.send();
            waitForReplies();
            const Lines lines = takeLog();
            EXPECT_THAT(lines, testing::IsSupersetOf(post.before));
            EXPECT_THAT(lines, Contains(testing::StartsWith("[JornAnalytics] --- connect: #url" + url +
                                                            post.path + " #paramer:{")));
            // The reply, and then what it meant; the queue's timer may log before and after them.
            Lines outcome = delivered ? post.delivered : post.refused;
            outcome.insert(outcome.begin(),
                           delivered ? std::string("PostRequest success result:") + kReply
                                     : "PostRequest #url=" + url + post.path + " #erro:HTTP status 503");
            const auto reply = std::ranges::find(lines, outcome.front());
            // The expected lines must follow the first one without a gap. The minimum keeps the
            // range inside lines; if the first line is not found, the range is empty and the
            // comparison fails.
            EXPECT_EQ(
                Lines(reply, reply + std::min<std::ptrdiff_t>(std::ssize(outcome), lines.end() - reply)),
                outcome);
        }
    }
}

TEST_F(Desktop, AGetLogsItsOutcomeAndHandsItOn) {
    logIn();
    const std::string url = "http://" + server.host() + "/page";
    const auto note = [this](const std::string& text) { outcomes.push_back(text); };
    takeLog();
    server.answer("/page", "hello");
    ZoltUtils::sendGetRequest(url, HttpRequestCallBack{.onSuccess = note});
    waitForReplies();
    server.answer("/page", "gone", 404);
    // Status 404 counts as a failure: onFail gets the status as text, not the body "gone".
    ZoltUtils::sendGetRequest(url, HttpRequestCallBack{.onFail = note});
    waitForReplies();
    EXPECT_THAT(outcomes, ElementsAre("hello", "HTTP status 404"));
    EXPECT_THAT(takeLog(),
                ElementsAre("GetRequest #url=" + url, "GetRequest success result:hello",
                            "GetRequest #url=" + url, "GetRequest #url=" + url + " #erro:HTTP status 404"));
}

}  // namespace
}  // namespace sdk
