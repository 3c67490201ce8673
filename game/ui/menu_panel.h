// The main menu, which lies over the live starting grid until the race begins or the garage opens. It shows
// the counters and drives its three panels: settings (menu_panel.cpp), the daily sign-in (menu_signin.cpp)
// and the video rewards (menu_rewards.cpp).
#pragma once

#include <array>

#include "engine/platform/wall_clock.h"
#include "game/ui/screen_layout.h"
#include "game/ui/shared_state.h"
#include "game/ui/widgets.h"

namespace game {

class PlayerModel;

class UIGameMenuPanel : public engine::Component, public MenuCounters {
public:
    /// The key under which the time of the last sign-in claim is saved.
    static constexpr char SignDataPrefs[] = "lastDay";

    void StartInfo(PlayerModel& date);
    void UpdateInfo(PlayerModel& date);
    void MainMenuGet();
    void GarageBut();

    /// Hands over to the race panel once the race has begun.
    void startgame();

    void OpenSetting();
    void closeSetBut();
    void switchMusicBut();
    void switchVoiceBut();
    void switchShakeBut();

    /// Marks the days that are claimed and the one that comes next.
    void SigninSet();
    void SigninBut();
    void doubleSigninBut();

    /// Whether `today` is a later date than `lastDay`.
    bool IsOneDay() const;

    /// Opens the reward panel.
    void GetBut();
    void show_Getupdate();
    void GetmoneyBut();
    void GetShieldBut();
    void GetnitrogenBut();

private:
    void onStart() override;
    void onFrame() override;
    void onDestroy() override;

    void findSettings();
    void findSignin();
    void findRewards();
    void openSignin();
    bool testClaim();
    void turnPage(int step, std::string_view logLine);

    /// Adds to the working counter, without saving.
    static void receive(Gift gift);
    static void claim(int multiple, const engine::DateTime& when);
    static void watchOffer(int page, const char* logLine);
    static void videoFailed(const std::string& reason);

    ButtonHandle setting, Garage, Signin, money, Shield, nitrogen;
    TextHandle money_text, Shield_text, nitrogen_text, Gamepass_text;

    // The settings. K marks a switch that is on, G one that is off.
    ObjectHandle Set;
    ButtonHandle closeSet, switchMusic, switchVoice, switchShake;
    ObjectHandle MusicK, MusicG, VoiceK, VoiceG, ShakeK, ShakeG;

    // The sign-in.
    ObjectHandle UI_Signin;
    ButtonHandle closeUI_Signin, Signin_But, doubleSignin_But;
    std::array<ObjectHandle, signin_layout::kGifts.size()> SigninArray;
    engine::DateTime today, lastDay;  ///< As they were when a claim button was last pressed.

    // The rewards. The first page offers money and the last nitro, whatever their names say.
    ObjectHandle Get, nitrogen_Get, Shield_Get, money_Get;
    std::array<ObjectHandle, reward_layout::kOffers.size()> Get_get;
    ButtonHandle BK_But, Left_But, Right_But, Getmoney_But, GetShield_But, Getnitrogen_But;
    int show_Get = 0;  ///< Its absolute value picks the page.
};

/// A mark that a template may put on a sign-in panel. The menu drives the panel itself.
class UISigninPanel : public engine::Component {};

}  // namespace game
