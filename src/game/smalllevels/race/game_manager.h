#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/motion/animation.h"
#include "engine/ui/controls.h"

namespace tt {

// The rules of a race: fuel, coins, milestones, winning and losing. The distance is the truck's x.
class GameManager : public Behaviour {
public:
    static constexpr int kMilestones = 8;

    Ref<Text> DistanceTXT, CoinTXT, FuelTXT, LastRecord;
    Ref<Slider> FuelSlider, DitanceSlider;
    Ref<Object> player;
    bool Started = false;
    float TotalFuel = 100;
    float FuelTime = 0.17f;  // seconds between two sips of fuel
    float FuelVal = 0.3f;    // the size of a sip
    int Coins = 0;
    Ref<AudioSource> coinSound;
    Ref<Object> coinAwardedBox;
    Ref<Text> awardedText;
    Ref<Animator> awardAnimator;
    Ref<Object> youWinMenu, youLostMenu;
    float levelLength = 3700;
    int winnerAwardedCoins = 30000;
    float DistanceTemp = 0;  // the farthest so far
    bool isDead = false;     // the truck lies on its roof
    bool fuelFinished = false;

    void describe(Schema& schema) override;

    void AddCoin(int value);
    void AddFuel(int value);  // fills the tank to that level
    void CoinDistance();
    void StartDead() { start(Dead()); }
    void StartFuelFinish() { start(DeadFuel()); }

    void onStart() override { start(run()); }
    void onFrame() override;

private:
    void onDestroy() override;
    Routine run();
    void burnFuel();
    void award(int milestone);
    void win();
    void lose();
    Routine TakeCoins();
    Routine Awardfalse();
    Routine Dead();
    Routine DeadFuel();

    std::array<bool, kMilestones> reached_{};
};

// The pause menu, and the ways out of a race.
class Pause : public Component {
public:
    Ref<Object> PauseMen;

    void describe(Schema& schema) override;

    void Pausing();
    void Resume();
    void Retry();
    void Exit();
};

}  // namespace tt
