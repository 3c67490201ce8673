/*
 * Runs the menu on working counters that are loaded from the player model at the start, shown as
 * text and changed in place by gifts and claims. UpdateInfo is registered with the model as a
 * listener, and the counter texts are written there. Two checks run each frame: whether the race
 * has begun, which replaces the menu with the race panel, and which reward page is to be shown.
 * The settings switches change working flags first, and closing their panel reports them to the
 * model.
 */
#include "game/ui/menu_panel.h"

#include "engine/core/log.h"
#include "game/data/managers.h"
#include "game/data/player_model.h"
#include "game/launch/game.h"
#include "game/launch/game_lanch.h"
#include "game/race/player_move.h"
#include "game/ui/adverts.h"
#include "game/ui/garage_panel.h"
#include "game/ui/race_panel.h"
#include "sdk/analytics/zolt_game_analytics.h"
#include "sdk/core/zolt_utils.h"

namespace game {
namespace {

using engine::scene;
using engine::UiText;
using Menu = UIGameMenuPanel;

void showSwitch(bool on, const ObjectHandle& onMark, const ObjectHandle& offMark) {
    onMark->setActive(on);
    offMark->setActive(!on);
}

// Takes the flag by reference so that one function serves all three switches. It changes the
// working flag and the marks but does not tell the model.
void flipSwitch(bool& on, const ObjectHandle& onMark, const ObjectHandle& offMark) {
    GameLanch::AudioPlayUI();
    on = !on;
    showSwitch(on, onMark, offMark);
}

void showRaceAdverts(sdk::ZoltAdManager& adverts) {
    using sdk::ZoltAdLocation;
    for (int location : {ZoltAdLocation::Skin, ZoltAdLocation::Game}) {
        sdk::ZoltAdParame placement;
        placement.location = location;
        adverts.showCustomAd(placement);
    }
    adverts.showBannerAd(ZoltAdLocation::Game);
    adverts.hideCustomAd(ZoltAdLocation::Home);
    adverts.hideCustomAd(ZoltAdLocation::Level);
}

}  // namespace

// StartInfo comes before UpdateInfo because the texts are printed from the working counters, and
// MainMenuGet before it because it finds the widgets they are written to.
void UIGameMenuPanel::onStart() {
    PlayerModel& model = PlayerModel::Date();
    StartInfo(model);
    MainMenuGet();
    UpdateInfo(model);
    model.AddEventListener(PlayerModel::Listener::of<&Menu::UpdateInfo>(*this));
}

void UIGameMenuPanel::onFrame() {
    startgame();
    show_Getupdate();
}

void UIGameMenuPanel::onDestroy() {
    // Must name the same method and object as the registration in onStart, or the model would keep
    // a listener to a destroyed menu.
    PlayerModel::Date().RemoveEventListener(PlayerModel::Listener::of<&Menu::UpdateInfo>(*this));
}

void UIGameMenuPanel::StartInfo(PlayerModel& date) {
    Int_money = date.money;
    Int_Shield = date.shield;
    Int_nitrogen = date.nitrogen;
    Int_Gamepass = date.gamepass;
    Int_Signin = date.signin;
}

// The numbers come from the working counters and the three switch flags from `date`, so a gift
// must be in its counter before this runs in order to show.
void UIGameMenuPanel::UpdateInfo(PlayerModel& date) {
    money_text->text = std::to_string(Int_money);
    Shield_text->text = std::to_string(Int_Shield);
    nitrogen_text->text = std::to_string(Int_nitrogen);
    Gamepass_text->text = fmt::format("第 {}关", Int_Gamepass);
    IsBGmusic = date.isBGmusic;
    Isvoice = date.isvoice;
    Isshake = date.isshake;
}

void UIGameMenuPanel::MainMenuGet() {
    using namespace menu_layout;
    Garage = bindButton(scene().find(kGarage), *this, &Menu::GarageBut);
    Signin = bindButton(scene().find(kSignin), *this, &Menu::openSignin);
    // The three counters share one handler, so whichever is pressed, the panel opens on the page
    // that `show_Get` last picked.
    money = bindButton(scene().find(kMoney), *this, &Menu::GetBut);
    Shield = bindButton(scene().find(kShield), *this, &Menu::GetBut);
    nitrogen = bindButton(scene().find(kNitro), *this, &Menu::GetBut);
    setting = bindButton(scene().find(kSettings), *this, &Menu::OpenSetting);
    money_text = findWidget<UiText>(kMoneyText);
    Shield_text = findWidget<UiText>(kShieldText);
    nitrogen_text = findWidget<UiText>(kNitroText);
    Gamepass_text = findWidget<UiText>(kLevelText);
    findSettings();
    findSignin();
    findRewards();
}

void UIGameMenuPanel::receive(Gift gift) {
    // Goods other than money and shields count as nitro, so a new kind needs its own branch here.
    addTo(gift.goods == Goods::Money    ? Int_money
          : gift.goods == Goods::Shield ? Int_Shield
                                        : Int_nitrogen,
          gift.amount);
}

void UIGameMenuPanel::startgame() {
    if (!PlayerMove::PlayGame) return;
    GameUIMgr::Instance().open(UIType::Gameing).add<UIPlayeGameingPanel>();
    object().destroy();
    sdk::ZoltUtils::hidePrivacyWidget();
    sdk::ZoltGameAnalytics::GameStart(Int_Gamepass);
    if (sdk::ZoltUtils::adManager) showRaceAdverts(*sdk::ZoltUtils::adManager);
}

void UIGameMenuPanel::GarageBut() {
    GameLanch::AudioPlayUI();
    engine::logPlain("车库");
    GameUIMgr::Instance().open(UIType::Garage).add<GarageingPanel>();
    // Hidden at once, or a second tap within the same frame would open a second garage.
    hidden(object()).destroy();
    // Nor may an earlier touch of that frame start the race behind it. The garage's exit replaces the car.
    Game::Instance().Playercar->get<PlayerMove>().setEnabled(false);
    showBannerWithInterstitial("isInterstitial_Shop");
}

void UIGameMenuPanel::findSettings() {
    using namespace settings_layout;
    Set = hidden(object().child(menu_layout::kSettingsPanel));
    closeSet = bindButton(Set->child(kClose), *this, &Menu::closeSetBut);
    switchMusic = bindButton(Set->child(kMusic), *this, &Menu::switchMusicBut);
    switchVoice = bindButton(Set->child(kSound), *this, &Menu::switchVoiceBut);
    switchShake = bindButton(Set->child(kVibration), *this, &Menu::switchShakeBut);
    // The marks are children of the buttons, so the buttons must be bound first.
    MusicK = switchMusic->object().child(kOnMark);
    MusicG = switchMusic->object().child(kOffMark);
    VoiceK = switchVoice->object().child(kOnMark);
    VoiceG = switchVoice->object().child(kOffMark);
    ShakeK = switchShake->object().child(kOnMark);
    ShakeG = switchShake->object().child(kOffMark);
}

void UIGameMenuPanel::OpenSetting() {
    GameLanch::AudioPlayUI();
    Set->setActive(true);
    // UpdateInfo may have changed the flags while the panel was closed, so the marks are set
    // afresh at each opening.
    showSwitch(IsBGmusic, MusicK, MusicG);
    showSwitch(Isvoice, VoiceK, VoiceG);
    showSwitch(Isshake, ShakeK, ShakeG);
    showBannerWithInterstitial("isInterstitial_Set_water");
}

void UIGameMenuPanel::closeSetBut() {
    GameLanch::AudioPlayUI();
    // The switch handlers leave the model alone; their changes are reported here, all at once.
    PlayerModel::Date().Datachange();
    Set->setActive(false);
}

void UIGameMenuPanel::switchMusicBut() {
    flipSwitch(IsBGmusic, MusicK, MusicG);
}
void UIGameMenuPanel::switchVoiceBut() {
    flipSwitch(Isvoice, VoiceK, VoiceG);
}
void UIGameMenuPanel::switchShakeBut() {
    flipSwitch(Isshake, ShakeK, ShakeG);
}

}  // namespace game
