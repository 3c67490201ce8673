/*
 * Runs a race's screen in fixed steps: until the finish it copies the car's readings into widgets,
 * then it starts one delayed routine that shows the result and draws the reward. Nitro lives in a
 * shared counter with a local copy, and setNitro brings both and the display into step. The
 * callbacks for a watched video hold a handle to the panel, since it may be gone when they run.
 * Taking the reward adds the money, reports it and destroys the panel on the way to the next
 * level.
 */
#include "game/ui/race_panel.h"

#include "game/data/data_assets.h"
#include "game/data/player_model.h"
#include "game/launch/game.h"
#include "game/launch/game_lanch.h"
#include "game/race/player_move.h"
#include "game/race/smooth_follow.h"
#include "game/ui/adverts.h"
#include "game/ui/screen_layout.h"
#include "sdk/analytics/zolt_game_analytics.h"
#include "sdk/core/zolt_utils.h"

namespace game {
namespace {

using engine::scene;
using engine::UiImage;
using engine::UiText;
using sdk::ZoltAdLocation;
using sdk::ZoltUtils;
using Panel = UIPlayeGameingPanel;
using namespace race_layout;

constexpr int kNitroPerVideo = 2;
constexpr double kLongestVideoSeconds = 60;
constexpr float kResultDelaySeconds = 3;
constexpr float kPulseSeconds = 1;
constexpr float kPulseOpacityPerStep = 0.01f;

/// Last place earns 10 to 19, and each place above it 10 more.
int drawReward(int rank) {
    constexpr int kBand = 10;
    if (rank < 1 || rank > kCarCount) return 0;
    // The factor runs from 1 for last place to `kCarCount` for first. The upper end of the range
    // is left out, so neighbouring bands do not overlap.
    const int least = kBand * (kCarCount + 1 - rank);
    return scene().random.range(least, least + kBand);
}

void resumeAfterVideo() {
    scene().clock.timeScale = 1;
    GameLanch::PlayeAsource = true;
    PlayerMove::playeAudio = true;
}

/// A video whose answer is lost or unreadable must not stop the race for good. A later answer still pays.
engine::Routine resumeIfUnanswered() {
    const engine::GameClock& clock = scene().clock;
    // Unscaled time is needed because the scaled clock stands still during the wait.
    const double deadline = clock.unscaledTime() + kLongestVideoSeconds;
    while (clock.timeScale == 0 && clock.unscaledTime() < deadline) co_await engine::nextFrame();
    // An answer sets the scale back to 1 and so ends the loop; the state is restored here only if
    // the clock is still stopped.
    if (clock.timeScale == 0) resumeAfterVideo();
}

}  // namespace

void UIPlayeGameingPanel::onStart() {
    AdIntersititial = true;
    PanelGet();
}

void UIPlayeGameingPanel::onFixedStep() {
    // A video that was started in the menu may pay during the race.
    if (Intnitrogen != MenuCounters::Int_nitrogen) setNitro(MenuCounters::Int_nitrogen);
    realtimedata();
    alterColor();
}

void UIPlayeGameingPanel::PanelGet() {
    UpMoveSpeed = bindButton(scene().find(kNitroButton), *this, &Panel::Car_UpMoveSpeedBut);
    advertising = scene().find(kVideoHint);
    Intnitrogen_text = findWidget<UiText>(kNitroText);
    setNitro(MenuCounters::Int_nitrogen);
    car_UpMoveSpeed = false;

    Car_baozha = object().get<UiImage>();
    Car_colorBG = 0;
    Car_baozha->color = {1, 1, 1, 0};
    Car_Sl = findWidget<UiImage>(kProgress);
    Car_SD = findWidget<UiImage>(kDial);
    Car_Text = findWidget<UiText>(kSpeedText);
    Car_TexttH = findWidget<UiText>(kRankText);
    GamepassText = findWidget<UiText>(kLevelText);
    GamepassText->text = fmt::format("PASS {}", PlayerModel::Date().gamepass);

    Gameover = hidden(object().child(kResult));
    victory = hidden(object().child(kVictory));
    Getmoney = bindButton(object().child(kTake), *this, &Panel::overGetmoney);
    Getdoublemoney = bindButton(object().child(kTakeDouble), *this, &Panel::overGetdoublemoney);
    money = object().child(kRewardText).get<UiText>();
}

void UIPlayeGameingPanel::realtimedata() {
    if (SmoothFollow::Bool_GameOver) {
        // This is reached on each step after the finish, and the flag keeps it from starting a
        // second result. The early return also freezes `Ranking` at its last reading, which
        // GameOver uses after its delay.
        if (!std::exchange(finished_, true)) startRoutine(GameOver());
        return;
    }
    Car_Sl->fillAmount = PlayerMove::Carsaidao;
    Car_SD->fillAmount = PlayerMove::Caryibiao;
    Car_Text->text = std::to_string(PlayerMove::Carsudu);
    Ranking = PlayerMove::Carpaiming;
    Car_TexttH->text = std::to_string(Ranking);
}

void UIPlayeGameingPanel::alterColor() {
    if (PlayerMove::Car_cs) {
        Car_baozha->color.a = 0;
        return;
    }
    car_time += scene().clock.deltaTime();
    // The opacity changes per step, not per second, so its peak depends on the step length: at
    // 0.02 s, for example, about 25 steps add 0.25 before it falls again.
    if (car_time <= kPulseSeconds / 2) Car_colorBG += kPulseOpacityPerStep;
    if (car_time >= kPulseSeconds / 2) Car_colorBG -= kPulseOpacityPerStep;
    Car_baozha->color.a = Car_colorBG;
    if (car_time > kPulseSeconds) car_time = 0;
}

void UIPlayeGameingPanel::setNitro(int count) {
    MenuCounters::Int_nitrogen = Intnitrogen = count;
    Intnitrogen_text->text = std::to_string(std::max(count, 0));
    advertising->setActive(count < 1);
}

void UIPlayeGameingPanel::Car_UpMoveSpeedBut() {
    if (car_UpMoveSpeed) return;
    setNitro(MenuCounters::Int_nitrogen);
    // From 0, a video that answers at once makes the count 2 and this press then spends one,
    // leaving 1. If the answer comes later, this press spends nothing and the boost takes another.
    if (Intnitrogen == 0) requestNitroVideo();
    // A video that answered at once has already paid.
    if (Intnitrogen >= 1) {
        setNitro(Intnitrogen - 1);
        car_UpMoveSpeed = true;
    }
    PlayerModel::Date().Datachange();
}

void UIPlayeGameingPanel::requestNitroVideo() {
    // Time stops before the routine starts, since the routine ends as soon as it finds the clock
    // running. It is started on GameLanch, not on this panel, so that it does not depend on the
    // panel to restart time.
    scene().clock.timeScale = 0;
    GameLanch::Instance().startRoutine(resumeIfUnanswered());
    const auto watched = [panel = engine::Handle(*this)] {
        resumeAfterVideo();
        ZoltUtils::showMsg(PopupsType::acquiresuccess);
        addTo(MenuCounters::Int_nitrogen, kNitroPerVideo);
        if (panel) panel->setNitro(MenuCounters::Int_nitrogen);
        PlayerModel::Date().Datachange();
    };
    const auto failed = [](const std::string&) {
        resumeAfterVideo();
        ZoltUtils::showMsg(PopupsType::failtoget);
    };
    requestVideo({watched, failed});
}

engine::Routine UIPlayeGameingPanel::GameOver() {
    co_await engine::seconds(kResultDelaySeconds);
    // The parked car needs neither its dial nor nitro; in a wide window the card would not cover them.
    Car_SD->object().parent()->setActive(false);
    UpMoveSpeed->object().setActive(false);
    Gameover->setActive(true);
    // Badges are counted from 0, so first place shows child 0.
    object().child(kBadges).child(Ranking - 1).setActive(true);
    if (Ranking <= kPodiumPlaces) victory->setActive(true);
    if (!std::exchange(AdIntersititial, false)) co_return;

    if (ZoltUtils::adManager) ZoltUtils::adManager->showBannerAd(ZoltAdLocation::Over);
    sdk::ZoltGameAnalytics::GameWin(MenuCounters::Int_Gamepass);
    // Drawn once and kept, so the amount shown is the one that both buttons pay from.
    Intmoney = drawReward(Ranking);
    money->text = std::to_string(Intmoney);
}

void UIPlayeGameingPanel::overGetmoney() {
    GameLanch::AudioPlayUI();
    payAndLeave(Intmoney);
}

void UIPlayeGameingPanel::overGetdoublemoney() {
    GameLanch::AudioPlayUI();
    const auto watched = [panel = engine::Handle(*this)] {
        if (!panel) return;  // The plain reward was taken meanwhile, and a race pays once.
        ZoltUtils::showMsg(PopupsType::acquiresuccess);
        panel->payAndLeave(2 * panel->Intmoney);
    };
    requestVideo({watched, [](const std::string&) { ZoltUtils::showMsg(PopupsType::failtoget); }});
}

void UIPlayeGameingPanel::payAndLeave(int amount) {
    addTo(MenuCounters::Int_money, amount);
    PlayerModel::Date().Datachange();
    // Must stay last, as it destroys this panel.
    skipScene();
}

void UIPlayeGameingPanel::skipScene() {
    // From here on no member of the panel may be touched; what follows uses shared and static
    // state. The level is raised before the loading bar appears, because that bar has the next
    // world built.
    object().destroyNow();
    Game::tearDownWorld();
    addTo(MenuCounters::Int_Gamepass, 1);
    PlayerModel::Date().Datachange();
    Game::showLoading();
    if (ZoltUtils::adManager) {
        ZoltUtils::adManager->hideCustomAd(ZoltAdLocation::Pause);
        ZoltUtils::adManager->hideCustomAd(ZoltAdLocation::Over);
    }
}

}  // namespace game
