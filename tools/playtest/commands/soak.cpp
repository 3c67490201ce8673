// A monkey at the controls for hours, while videos misbehave and the window and the calendar keep changing.

#include "engine/core/log.h"
#include "game/data/player_model.h"
#include "game/race/player_move.h"
#include "game/ui/garage_panel.h"
#include "game/ui/race_panel.h"
#include "game/ui/screen_layout.h"
#include "sdk/ads/zolt_ad_agent_debug.h"
#include "sdk/core/zolt_utils.h"
#include "sdk/launch.h"
#include "tools/playtest/commands/commands.h"

namespace playtest {
namespace {

using game::MenuCounters;
using game::PlayerMove;

// Also sets the odds in `happens`, so the harness must run at this same rate.
constexpr double kFramesPerSecond = 30;
constexpr double kSecondsPerPicture = 30;
constexpr double kSecondsPerUpset = 40;
constexpr double kMonkeyPatience =
    240;  ///< Seconds of one race, after which a held finger must be able to end it.
constexpr double kLongestRace = 300;
constexpr double kLongestLevel = 3600;
constexpr glm::ivec2 kSizes[] = {{540, 960}, {360, 780}, {854, 480}, {500, 500}, {64, 700}};

/// Hands each rewarded video to whoever runs the soak.
class UnreliableAgent : public sdk::ZoltAdAgentDebug {
public:
    explicit UnreliableAgent(std::function<void()> requested) : requested_(std::move(requested)) {}

    // The callback passed in is ignored, as the answer goes through ZoltUtils in answerVideo.
    void showReardVideo(std::optional<sdk::RewardVideoCallBack>) override { requested_(); }

private:
    std::function<void()> requested_;
};

// Runs the monkey, the upsets and the video answers against one game and checks the game's state
// after each frame. What goes wrong ends the soak through engine::fail. The random choices derive
// from the one seed, so a seed names a particular run.
class Soak {
public:
    explicit Soak(const SoakOptions& options)
        : random_(options.seed),
          game_({.runtime = {.seed = options.seed}, .framesPerSecond = kFramesPerSecond}) {
        sdk::LaunchSettings settings;
        settings.configText = options.configText;
        // The agent calls back into this object, so a Soak must stay where it was built.
        settings.adAgent = [this] { return std::make_unique<UnreliableAgent>([this] { planAnswer(); }); };
        sdk::applyLaunchSettings(settings);
        // The upper bound is excluded, so levels run from 1 to 119.
        game_.setLevel(random_.range(1, 120));
        game_.launch();
        monkey_ = makeDriver(DriverKind::Monkey, game_, random_.next());
    }

    void run(double seconds) {
        while (game_.seconds() < seconds) {
            monkey_->act();
            if (happens(kSecondsPerUpset)) upset();
            // The picture is thrown away; the point is that drawing runs in whatever state and
            // window size the game has reached.
            if (happens(kSecondsPerPicture)) game_.screenshot();
            // Answers wait for this loop rather than a timer, so one that falls due while
            // finishByHolding runs comes after it.
            if (answerAt_ && game_.seconds() >= *answerAt_) answerVideo();
            game_.frame();
            check();
        }
    }

    void report() const {
        fmt::print(
            "{:.1f} hours: {} races, {} garage visits, {} videos ({} never answered), {} upsets, {} races "
            "ended by holding\n",
            game_.seconds() / 3600, races_, garageVisits_, videos_, silentVideos_, upsets_, rescues_);
    }

private:
    bool happens(double everySeconds) {
        // One chance in as many frames as the interval holds: 40 s at 30 frames a second gives 1
        // in 1200, so 40 s on average.
        return random_.range(0, static_cast<int>(everySeconds * kFramesPerSecond)) == 0;
    }

    void planAnswer() {
        ++videos_;
        // Of eight equal fates, 0 answers within the request itself, 1 never answers, 2 takes up
        // to 60 s and the other five up to 4 s. A new request replaces an answer still pending.
        const int fate = random_.range(0, 8);
        if (fate == 0) return answerVideo();
        silentVideos_ += fate == 1;
        answerAt_ = fate == 1
                        ? std::nullopt
                        : std::optional(game_.seconds() + random_.range(0.0f, fate == 2 ? 60.0f : 4.0f));
    }

    void answerVideo() {
        // Cleared before the callback, which may ask for another video; clearing afterwards would
        // wipe out the new plan.
        answerAt_.reset();
        sdk::ZoltUtils::instance->rewardVideoAdCallBack(
            fmt::format(R"({{"code":{},"msg":"soak"}})", random_.range(0, 3) > 0 ? 1 : 0));
    }

    void upset() {
        ++upsets_;
        engine::Runtime& runtime = game_.runtime();
        switch (random_.range(0, 4)) {
            case 0:
                runtime.setPaused(true);
                runtime.wallClock.advance(std::chrono::minutes(random_.range(0, 600)));
                return runtime.setPaused(false);
            case 1:
                return game_.resize(kSizes[random_.range(0, std::size(kSizes))]);
            case 2:
                // The clock may also go backwards, by up to two days.
                return runtime.wallClock.advance(std::chrono::hours(random_.range(-48, 48)));
            default:
                // This goes past Harness::frame, so the soak's own seconds do not advance and
                // queued pointer events wait for the next ordinary frame.
                return runtime.runFrame(random_.range(0.2f, 6.0f));  // A stall.
        }
    }

    void check() {
        if (!errors_.empty()) engine::fail("the game logged: {}", errors_.front());
        if (std::min({MenuCounters::Int_money, MenuCounters::Int_Shield, MenuCounters::Int_nitrogen}) < 0 ||
            MenuCounters::Int_Signin > game::signin_layout::kLastDay + 1) {
            engine::fail("a counter has left its range");
        }
        const bool inGarage = !game_.scene().running<game::GarageingPanel>().empty();
        // Counts entries, not frames: it adds one only when the last check was outside the garage.
        garageVisits_ += inGarage && !inGarage_;
        inGarage_ = inGarage;

        // `level` gets the old value and level_ the new one. The first change, from the initial 0,
        // is the game starting up and is not counted as a race.
        if (const int level = std::exchange(level_, MenuCounters::Int_Gamepass); level != level_) {
            races_ += level > 0;
            levelBegan_ = game_.seconds();
        }
        if (game_.seconds() > levelBegan_ + kLongestLevel)
            engine::fail("the game is stuck on level {}", level_);

        const bool racing = PlayerMove::PlayGame && !PlayerMove::Gover;
        // Moves along with the clock until a race is on, then stands still, so the difference is
        // the age of the current race.
        if (!racing) raceBegan_ = game_.seconds();
        if (game_.seconds() > raceBegan_ + kMonkeyPatience) finishByHolding();
    }

    void finishByHolding() {
        ++rescues_;
        // An advert may lie in the way, so the finger goes down wherever there is none.
        engine::Vec2 place = game_.openRoad();
        for (int tries = 0; tries < 1000 && game_.runtime().ui.hitTest(place); ++tries) {
            place = engine::Vec2{random_.range(0.0f, 1.0f), random_.range(0.0f, 1.0f)} *
                    engine::Vec2(game_.scene().screenSize);
        }
        // With no free place in 1000 tries, the patience starts over and the next attempt comes
        // 240 s later.
        if (game_.runtime().ui.hitTest(place)) return void(raceBegan_ = game_.seconds());
        game_.press(place);
        // The monkey does not act in here, so the finger stays down until the race is over.
        if (!game_.runUntil([] { return PlayerMove::Gover; }, kLongestRace))
            engine::fail("the race of level {} cannot end", level_);
    }

    std::vector<std::string> errors_;
    // Declared after errors_, which it fills, and before game_, so it listens from the harness's
    // construction until after its destruction.
    engine::LogSink log_{[this](engine::LogChannel channel, std::string_view line) {
        if (channel == engine::LogChannel::Error) errors_.emplace_back(line);
    }};
    engine::Random random_;
    Harness game_;
    std::unique_ptr<Driver> monkey_;
    // Empty while no answer is due, which includes a video that will never be answered.
    std::optional<double> answerAt_;
    double raceBegan_ = 0;
    double levelBegan_ = 0;
    int level_ = 0;
    bool inGarage_ = false;
    int races_ = 0, garageVisits_ = 0, videos_ = 0, silentVideos_ = 0, upsets_ = 0, rescues_ = 0;
};

}  // namespace

// Reaching the return is the success, as failures leave through engine::fail.
int soak(const SoakOptions& options) {
    Soak trial(options);
    trial.run(options.hours * 3600);
    trial.report();
    return EXIT_SUCCESS;
}

}  // namespace playtest
