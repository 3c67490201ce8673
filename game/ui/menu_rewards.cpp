/*
 * Pages through the video offers and pays the one that was watched. The arrows change a counter
 * that is turned into a page each frame, and each page's button passes its page number to one
 * shared request. The callbacks of that request use shared state alone, so an answer can still be
 * handled after the menu has gone.
 */
#include "engine/core/log.h"
#include "game/data/data_assets.h"
#include "game/data/player_model.h"
#include "game/launch/game_lanch.h"
#include "game/ui/adverts.h"
#include "game/ui/menu_panel.h"
#include "sdk/core/zolt_utils.h"

namespace game {
namespace {

using sdk::ZoltUtils;
using Menu = UIGameMenuPanel;
using namespace reward_layout;

// These numbers index the page objects, `Get_get` and `kOffers` alike, so the three must keep the
// same order.
enum Page { kMoneyPage, kShieldPage, kNitroPage };

}  // namespace

void UIGameMenuPanel::findRewards() {
    Get = hidden(object().child(menu_layout::kRewardPanel));
    nitrogen_Get = Get->child({kPages, kMoneyPage});
    Shield_Get = Get->child({kPages, kShieldPage});
    money_Get = Get->child({kPages, kNitroPage});
    Get_get = {nitrogen_Get, Shield_Get, money_Get};
    show_Getupdate();

    BK_But = bindButton(Get->child(kClose), *this, [](Menu& menu) {
        GameLanch::AudioPlayUI();
        menu.Get->setActive(false);
    });
    Left_But = bindButton(Get->child(kLeft), *this, [](Menu& menu) { menu.turnPage(1, "左"); });
    Right_But = bindButton(Get->child(kRight), *this, [](Menu& menu) { menu.turnPage(-1, "右"); });
    Getmoney_But = bindButton(Get_get[kMoneyPage]->child(kWatch), *this, &Menu::GetmoneyBut);
    GetShield_But = bindButton(Get_get[kShieldPage]->child(kWatch), *this, &Menu::GetShieldBut);
    Getnitrogen_But = bindButton(Get_get[kNitroPage]->child(kWatch), *this, &Menu::GetnitrogenBut);
}

void UIGameMenuPanel::GetBut() {
    GameLanch::AudioPlayUI();
    Get->setActive(true);
    showBannerWithInterstitial("isInterstitial_GoldCoins");
}

void UIGameMenuPanel::turnPage(int step, std::string_view logLine) {
    GameLanch::AudioPlayUI();
    show_Get += step;
    engine::logPlain(logLine);
}

void UIGameMenuPanel::show_Getupdate() {
    // The absolute value keeps the remainder from going negative when the counter does: with three
    // pages, -4 gives 4 % 3 = 1, the shield page.
    const auto shown = std::abs(show_Get) % std::ssize(Get_get);
    for (int page = 0; page < std::ssize(Get_get); ++page) Get_get[page]->setActive(page == shown);
}

void UIGameMenuPanel::watchOffer(int page, const char* logLine) {
    GameLanch::AudioPlayUI();
    // Copies the page and the pointer, not the text, so `logLine` must outlive the request, as the
    // literals passed below do. The gift goes into the counter before the model is told of the
    // change.
    const auto watched = [page, logLine] {
        ZoltUtils::showMsg(PopupsType::acquiresuccess);
        engine::logPlain(logLine);
        receive(kOffers[page]);
        PlayerModel::Date().Datachange();
        GameLanch::PlayeAsource = true;
    };
    requestVideo({watched, videoFailed});
}

void UIGameMenuPanel::videoFailed(const std::string&) {
    GameLanch::PlayeAsource = true;
    ZoltUtils::showMsg(PopupsType::failtoget);
}

void UIGameMenuPanel::GetmoneyBut() {
    watchOffer(kMoneyPage, "金钱");
}
void UIGameMenuPanel::GetShieldBut() {
    watchOffer(kShieldPage, "护盾");
}
void UIGameMenuPanel::GetnitrogenBut() {
    watchOffer(kNitroPage, "氮气");
}

}  // namespace game
