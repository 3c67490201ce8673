/*
 * Runs whole races with simulated drivers and judges them by their results and measured figures.
 * The series tests play race after race in one game, each later one starting from the loading
 * screen that the one before has left. The playtest tests run the command-line program as a
 * separate process and compare the JSON that it prints last, to show that a seed fixes a race and
 * that the frame rate does not spoil it.
 */
#include <cstdio>

#include "engine/platform/json.h"
#include "game/data/player_model.h"
#include "tests/game/game_test.h"
#include "tools/playtest/harness/race_run.h"

namespace game {
namespace {

using playtest::DriverKind;

struct SeriesTest : GameTest {
    /// From the loading screen that a launch or an earlier race has left.
    playtest::RaceResult race(int level, int car, DriverKind kind) {
        game.setLevel(level);
        game.giveCar(car);
        // Each race starts with two nitro, whatever an earlier one has left. Init() reloads the
        // model from the store, so it has to follow this write.
        store().setInt(save_key::kNitro, 2);
        PlayerModel::Date().Init();
        if (game.scene().roots().empty()) game.launch();
        game.finishLoading();
        return runRace(game, *makeDriver(kind, game, 1));
    }
};

struct EveryMap : SeriesTest, testing::WithParamInterface<int> {};

TEST_P(EveryMap, CanBeRacedCleanlyInTheSlowestAndTheFastestCar) {
    for (const auto& [car, driver] : {std::pair{0, DriverKind::Hold}, {6, DriverKind::Skilled}}) {
        SCOPED_TRACE(car);
        const playtest::RaceResult result = race(GetParam(), car, driver);
        const playtest::RaceFigures& figures = result.figures;
        ASSERT_TRUE(result.finished);
        // The division drops the units: a win pays 60 to 69, and sixth place 10 to 19.
        EXPECT_EQ(result.reward / 10, 7 - result.rank);
        EXPECT_EQ(figures.stepsUnderRoad, 0);
        EXPECT_EQ(figures.unprovokedFalls, 0);
        EXPECT_LE(figures.mostRespawns, 8);
        // Less than one step in a hundred: in a race of 6000 steps, at most 59.
        EXPECT_LT(figures.stepsNoseAstray, figures.racingSteps / 100);
        EXPECT_EQ(figures.stepsOutOfView, 0);
        EXPECT_EQ(figures.passesThroughRoad, 0);
        EXPECT_EQ(figures.stepsBehindRoad, 0);
        EXPECT_LT(figures.fastestCameraTurn, 6);
        EXPECT_LT(figures.worstParking, 2.5f);
        EXPECT_LT(figures.shoving, 0.25f);
    }
}

INSTANTIATE_TEST_SUITE_P(Level, EveryMap, testing::Range(1, 31), testing::PrintToStringParamName());

TEST_F(SeriesTest, SkillPaysInTheFirstCar) {
    constexpr int kRaces = 12;
    int podiums = 0, skilledRanks = 0, holdRanks = 0;
    for (int index = 0; index < kRaces; ++index) {
        const int rank = race(index % 4 + 1, 0, DriverKind::Skilled).rank;
        podiums += rank <= 3;
        skilledRanks += rank;
        holdRanks += race(index % 4 + 1, 0, DriverKind::Hold).rank;
    }
    // The limit is 9.6, so at least 10 of the 12 races; levels 1 to 4 come up three times each.
    EXPECT_GE(podiums, kRaces * 0.8);
    EXPECT_LT(skilledRanks, holdRanks);
}

TEST_F(SeriesTest, TheBestCarCanWinAtLevel100) {
    EXPECT_EQ(race(100, 6, DriverKind::Skilled).rank, 1);
}

/// The last line of `playtest race`.
engine::Json playtestRace(const std::string& arguments) {
    const std::unique_ptr<FILE, int (*)(FILE*)> output(
        popen((FOURLANE_PLAYTEST " race " + arguments).c_str(), "r"), pclose);
    // The result has to fit into 999 characters, because fgets hands over a longer line in pieces
    // and only the final piece is kept.
    std::array<char, 1000> line{};
    std::string last;
    while (fgets(line.data(), line.size(), output.get())) last = line.data();
    return engine::Json::parse(last);
}

TEST(Playtest, OneSeedIsOneRaceWhetherItIsDrawnOrNot) {
    const engine::TempFolder shots;
    const engine::Json plain = playtestRace("--level 6 --seed 5");
    EXPECT_EQ(playtestRace("--level 6 --seed 5 --shot-every 15 --shots " + shots.path().string()), plain);
    EXPECT_FALSE(std::filesystem::is_empty(shots.path()));
    // Another seed has to give another hash, or a constant one would pass unnoticed.
    EXPECT_NE(playtestRace("--level 6 --seed 6")["state_hash"], plain["state_hash"]);
}

/// One race pinned whole: the grid's draws, each car's path to its finish slot, and every later draw that
/// the timings of the race decide. A change that is meant to change races renews it with the line that the
/// failure prints.
constexpr char kPinnedRace[] = "--level 6 --seed 5";
constexpr char kPinnedHash[] = "d9a5572f1a964c1d";

// Compares with a value kept in the source, so a change that alters all runs alike shows here,
// while the test above, which compares runs of one program, would miss it.
TEST(Playtest, ThePinnedSeedRunsThePinnedRace) {
    const std::string hash = playtestRace(kPinnedRace)["state_hash"];
    EXPECT_EQ(hash, kPinnedHash) << "The race has changed. If it was meant to, renew the hash in "
                                 << std::filesystem::path(__FILE__).filename().string() << " with:\n"
                                 << "    constexpr char kPinnedHash[] = \"" << hash << "\";";
}

TEST(Playtest, RacesRunAsWellAtAnyFrameRate) {
    for (const char* rate : {"30", "144"}) {
        const engine::Json result = playtestRace(std::string("--level 3 --car 2 --fps ") + rate);
        EXPECT_EQ(result["finished"], true) << rate;
        EXPECT_EQ(result["falls"], 0) << rate;
        EXPECT_LE(result["rank"], 2) << rate;
    }
}

}  // namespace
}  // namespace game
