// The screen of a running race and of its result: readings, the nitro button, the pulse of a respawn,
// and at the end the reward, whose taking leads to the next level.
#pragma once

#include "game/ui/shared_state.h"
#include "game/ui/widgets.h"

namespace game {

class UIPlayeGameingPanel : public engine::Component, public NitroBoost {
public:
    void PanelGet();

    /// Shows the player's readings until the finish, and then starts the result.
    void realtimedata();

    /// Pulses the overlay while the player's car respawns.
    void alterColor();

    /// Spends a nitro; with none left, stops game time for a video that gives two.
    void Car_UpMoveSpeedBut();

    void overGetmoney();
    void overGetdoublemoney();

    /// Leaves the race for the next level. The panel is gone when this returns.
    void skipScene();

    engine::Routine GameOver();

private:
    void onStart() override;
    void onFixedStep() override;

    void requestNitroVideo();
    void setNitro(int count);
    void payAndLeave(int amount);

    int Ranking = 0;
    ImageHandle Car_Sl;      ///< The progress bar.
    ImageHandle Car_SD;      ///< The speed dial.
    ImageHandle Car_baozha;  ///< The respawn overlay.
    float Car_colorBG = 0;   ///< Its opacity.
    float car_time = 0;      ///< Seconds into its pulse.
    TextHandle Car_Text;     ///< The speed.
    TextHandle Car_TexttH;   ///< The rank.
    TextHandle Intnitrogen_text, GamepassText;
    ObjectHandle advertising;  ///< Says that the nitro button leads to a video.
    ButtonHandle UpMoveSpeed;
    ObjectHandle Gameover, victory;
    int Intnitrogen = 0;
    ButtonHandle Getmoney, Getdoublemoney;
    TextHandle money;
    int Intmoney = 0;              ///< The reward, once it is drawn.
    bool AdIntersititial = false;  ///< The result's adverts, report and reward are still to come.
    bool finished_ = false;
};

}  // namespace game
