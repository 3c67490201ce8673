/*
 * Shows the daily card and lets the current day be claimed once per calendar date, plainly or
 * doubled by a video. Both buttons pass through testClaim, which takes the two dates, and then
 * through claim, which pays, moves on to the next day and stores the time. SigninSet then redraws
 * the marks from the day number.
 */
#include "engine/core/log.h"
#include "game/data/data_assets.h"
#include "game/data/player_model.h"
#include "game/data/value_store.h"
#include "game/launch/game_lanch.h"
#include "game/ui/adverts.h"
#include "game/ui/menu_panel.h"
#include "sdk/core/zolt_utils.h"

namespace game {

using engine::DateTime;
using sdk::ZoltUtils;
using namespace signin_layout;

void UIGameMenuPanel::findSignin() {
    UI_Signin = hidden(object().child(menu_layout::kSigninPanel));
    closeUI_Signin = bindButton(UI_Signin->child(kClose), *this, [](UIGameMenuPanel& menu) {
        GameLanch::AudioPlayUI();
        menu.UI_Signin->setActive(false);
    });
    Signin_But = bindButton(UI_Signin->child(kClaim), *this, &UIGameMenuPanel::SigninBut);
    doubleSignin_But = bindButton(UI_Signin->child(kClaimDouble), *this, &UIGameMenuPanel::doubleSigninBut);
}

void UIGameMenuPanel::openSignin() {
    if (Int_Signin > kLastDay) {
        ZoltUtils::showMsg(PopupsType::signinover);
        return;
    }
    SigninSet();
    UI_Signin->setActive(true);
    showBannerWithInterstitial("isInterstitial_sign");
}

void UIGameMenuPanel::SigninSet() {
    // The days count from 1 and serve as child indexes, so child 0 of the card is left alone. With
    // `Int_Signin` at 3, days 1 and 2 are marked claimed and day 3 as today's.
    int day = 1;
    for (ObjectHandle& cell : SigninArray) {
        cell = UI_Signin->child({kCard, day});
        cell->child(kTodayMark).setActive(day == Int_Signin);
        cell->child(kClaimedMark).setActive(day < Int_Signin);
        ++day;
    }
}

bool UIGameMenuPanel::IsOneDay() const {
    const bool sameDate =
        lastDay.year == today.year && lastDay.month == today.month && lastDay.day == today.day;
    // Dates count, not hours: 23:50 and 00:10 the next day pass, 08:00 and 20:00 of one day do
    // not. A clock set back before the last claim fails too.
    return !sameDate && lastDay < today;
}

bool UIGameMenuPanel::testClaim() {
    GameLanch::AudioPlayUI();
    today = engine::WallClock::current().localNow();
    // A text that is missing or does not parse counts as never claimed.
    lastDay = DateTime::parse(M_ValueStore::GetString(SignDataPrefs, "")).value_or(DateTime{});
    return IsOneDay() && Int_Signin <= kLastDay;
}

void UIGameMenuPanel::claim(int multiple, const DateTime& when) {
    ZoltUtils::showMsg(PopupsType::signin);
    if (Int_Signin == kLastDay) {
        engine::logPlain("赛车获取");  // The garage hands the car over.
    } else {
        // Gifts are indexed from 0: on day 3 with a multiple of 2, the third gift is paid at twice
        // its amount.
        const Gift gift = engine::at(kGifts, Int_Signin - 1);
        receive({gift.goods, multiple * gift.amount});
    }
    ++Int_Signin;
    PlayerModel::Date().Datachange();
    M_ValueStore::SetString(SignDataPrefs, when.text());
}

void UIGameMenuPanel::SigninBut() {
    if (testClaim()) {
        claim(1, today);
    } else {
        ZoltUtils::showMsg(PopupsType::notsignin);
    }
    SigninSet();
}

void UIGameMenuPanel::doubleSigninBut() {
    if (!testClaim()) {
        ZoltUtils::showMsg(PopupsType::notsignin);
        return;
    }
    // By the time the video ends the menu may be gone, or the day claimed in the plain way.
    const auto watched = [menu = engine::Handle(*this), day = Int_Signin, pressed = today] {
        GameLanch::PlayeAsource = true;
        if (Int_Signin != day) {
            ZoltUtils::showMsg(PopupsType::notsignin);
            return;
        }
        // Stores the moment of the press, so a video that runs past midnight does not use up the
        // new day.
        claim(2, pressed);
        if (menu) menu->SigninSet();
    };
    requestVideo({watched, videoFailed});
}

}  // namespace game
