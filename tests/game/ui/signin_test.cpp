/*
 * Works the daily sign-in panel through its buttons while moving the runtime's clock, and compares
 * the popup, the purse, the stored day and date and the marks on the cells. A plain claim answers
 * at once; a doubled one starts a video, and its answer is collected after endVideo. Values that a
 * test plants in the store go in before open(), which launches the game.
 */
#include "tests/game/ui/screen_test.h"

namespace game {
namespace {

using namespace signin_layout;

struct Signin : ScreenTest {
    void open() {
        launch();
        game.tap(menu_layout::kSignin);
    }

    /// The popup that answers.
    int claim(engine::ChildPath button = kClaim) {
        game.tap(signin().child(button));
        return takePopup();
    }

    // Reads 1 when nothing is saved, and 8 once all seven days are claimed.
    int day() { return store().getInt(save_key::kSignin, 1); }
    std::string lastDay() { return store().getString(UIGameMenuPanel::SignDataPrefs); }

    /// For each cell: x if claimed, ! if next, a dot if neither.
    std::string marks() {
        std::string row;
        // The last day is left out, so the seven days give a row of six.
        for (int cell = 1; cell < kLastDay; ++cell) {
            if (signin().child({kCard, cell, kClaimedMark}).activeSelf()) row += 'x';
            if (signin().child({kCard, cell, kTodayMark}).activeSelf()) row += '!';
            // Adds a dot only if the cell added no mark: at cell 3 a row of two grows to three,
            // and a row of three stays.
            row.resize(std::max<std::size_t>(row.size(), cell), '.');
        }
        return row;
    }
};

TEST_F(Signin, SevenDaysPayOnceEachAndEndInAFreeCar) {
    // The purses are running totals: day 1 adds 200 money, day 2 two nitro, day 3 two shields, and
    // day 7 nothing, as it pays with the car.
    const std::pair<Purse, const char*> days[] = {
        {{200, 0, 2}, "x!...."}, {{200, 0, 4}, "xx!..."}, {{200, 2, 4}, "xxx!.."}, {{600, 2, 4}, "xxxx!."},
        {{600, 2, 8}, "xxxxx!"}, {{600, 6, 8}, "xxxxxx"}, {{600, 6, 8}, "xxxxxx"}};
    open();
    EXPECT_EQ(marks(), "!.....");
    for (const auto& [purse, row] : days) {
        EXPECT_EQ(claim(), PopupsType::signin);
        EXPECT_EQ(claim(), PopupsType::notsignin);
        EXPECT_EQ(claim(kClaimDouble), PopupsType::notsignin);
        EXPECT_EQ(saved(), purse);
        EXPECT_EQ(marks(), row);
        // day() is already 2 after the first claim, so the clock jumps two days, then three, and
        // so on.
        passDays(day());  // Skipped days cost nothing.
    }
    EXPECT_EQ(claim(), PopupsType::notsignin);
    EXPECT_EQ(day(), 8);
    EXPECT_EQ(std::ranges::count(log.plain, "赛车获取"), 1) << "the seventh day's claim hands over the car";
    EXPECT_THAT(adverts, testing::Not(testing::Contains("video")));

    game.tap(signin().child(kClose));
    game.tap(menu_layout::kSignin);
    EXPECT_EQ(takePopup(), PopupsType::signinover);
    EXPECT_FALSE(signin().activeSelf());

    game.tap(menu_layout::kGarage);
    game.tap(garage().child(garage_layout::kCarGrid).child(5));
    EXPECT_EQ(store().getInt("nowCar"), 5);
    EXPECT_EQ(store().getInt("Player_car5"), 1);
    // Choosing the car must not charge for it: the money is still 600.
    EXPECT_EQ(saved()[0], 600);
}

TEST_F(Signin, ADayIsACalendarDateAndAnUnreadableOneWasNeverClaimed) {
    store().setString(UIGameMenuPanel::SignDataPrefs, "the day before yesterday");
    open();
    // Two minutes across midnight make a new day, while 23:58 on the same date does not. A date
    // before the last claim is refused. The last two share the day of the month, then also the
    // month, with the claim before them, so the whole date has to count.
    const std::pair<engine::DateTime, bool> attempts[] = {
        {{2031, 12, 31, 23, 59}, true}, {{2032, 1, 1, 0, 1}, true}, {{2032, 1, 1, 23, 58}, false},
        {{2031, 6, 2, 12}, false},      {{2032, 2, 1, 0, 0}, true}, {{2033, 2, 1, 0, 0}, true}};
    for (const auto& [time, allowed] : attempts) {
        game.runtime().wallClock.setLocal(time);
        EXPECT_EQ(claim(), allowed ? PopupsType::signin : PopupsType::notsignin) << time.text();
        // A refused attempt must leave the earlier date stored, so the two texts have to differ
        // then.
        EXPECT_EQ(lastDay() == time.text(), allowed) << time.text();
    }
}

TEST_F(Signin, ADayWrittenInAnotherFormLetsALateDoubledClaimPay) {
    store().setString(UIGameMenuPanel::SignDataPrefs, "31/12/2030 23:59:00");
    open();
    claim(kClaimDouble);
    game.run(1);
    endVideo(true);
    EXPECT_EQ(takePopup(), PopupsType::signin);
    EXPECT_EQ(saved(), (Purse{400, 0, 2}));
    EXPECT_TRUE(engine::DateTime::parse(lastDay()));
}

TEST_F(Signin, ADoubledClaimNeedsItsVideoAndCountsForTheDayItWasAskedOn) {
    store().setInt(save_key::kSignin, 4);
    open();
    game.runtime().wallClock.setLocal({2031, 3, 9, 23, 59});
    claim(kClaimDouble);
    endVideo(false);
    EXPECT_EQ(takePopup(), PopupsType::failtoget);
    // An unwatched video uses up neither the day nor the date, so the same day can be asked for
    // again.
    EXPECT_EQ(day(), 4);
    EXPECT_EQ(lastDay(), "");

    claim(kClaimDouble);
    passDays(1);
    endVideo(true);
    EXPECT_EQ(takePopup(), PopupsType::signin);
    EXPECT_EQ(saved(), (Purse{800, 0, 2}));
    EXPECT_EQ(marks(), "xxxx!.");
    // The clock stands at 10 March when the video ends, but the date of the tap is what gets
    // stored.
    EXPECT_EQ(lastDay(), "2031-03-09 23:59:00");
}

TEST_F(Signin, APlainClaimDuringTheVideoLeavesItNothingToPay) {
    open();
    claim(kClaimDouble);
    claim();
    endVideo(true);
    // The plain claim has taken day 1, so the video adds nothing: 200, not 400 or 600.
    EXPECT_EQ(saved(), (Purse{200, 0, 2}));
    EXPECT_EQ(day(), 2);
}

TEST_F(Signin, AVideoThatOutlastsTheMenuIsStillPaid) {
    open();
    claim(kClaimDouble);
    game.tap(signin().child(kClose));
    game.tap(menu_layout::kGarage);
    endVideo(true);
    // Day 1 doubled, 2 x 200, although the garage was opened before the video ended.
    EXPECT_EQ(saved(), (Purse{400, 0, 2}));
    EXPECT_EQ(day(), 2);
    EXPECT_NE(lastDay(), "");
}

}  // namespace
}  // namespace game
