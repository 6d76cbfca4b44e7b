#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/controls.h"

namespace tt {

// Runs the tractor field. Both stories come by several times, and the story keys choose the task of each
// visit: a drive, the growing crop, the corn crusher, or the holes and flowers.
class LevelsManagers : public Behaviour {
public:
    static inline Ref<LevelsManagers> Instance;

    // The entries of Others, task by task.
    // clang-format off
    enum Prop {
        kDelivery, kSacks, kSeedbed,
        kCompost, kSprouts,
        kPasture, kLivestock, kPlough, kMower,
        kPuddles, kYoungCorn,
        kShower, kCrops,
        kCornFurrows, kNibbledCorn,
        kHarvestFurrows, kRipeCorn,
        kBaskets, kCrusher, kCrusherButton, kMarketTractor, kHopperLoad,
        kPebbles, kStones,
        kGarden, kSpade, kSpots, kSeedlings,
        kNibbledTrees,
        kCrusherControls,
    };
    // clang-format on

    Ref<ParticleSystem> FullscreenEffect;
    Objects Others;  // the props of all the tasks
    Objects Tractors;
    Ref<Object> CurrrentTractor;
    Ref<Object> Paddle;  // the pedal
    bool isFirst = false, isThird = false;
    int counter = 0;             // holes dug, flowers planted or cobs crushed
    Ref<Object> ActiviryParent;  // its animator holds the drives
    bool isForward = false;
    Ref<Slider> statusSlider;
    Ref<Object> ScreenEffect;
    Ref<ParticleSystem> ApplyEffect;  // marks a finished hole
    bool isCrush = false;
    Objects corns;  // three cobs, and what follows them

    // levels_managers.cpp
    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

    // drive.cpp
    void moveForward();
    void zeroVelocity();
    void PlayScreenEffect();
    void showPetrolPump();
    void showFourwheel();
    void showFourwheel2();

    // hand_tasks.cpp
    void CrushOn();
    void CrushOff();
    void AfterCrush();
    void holeCollider(Ref<Object> obj, Ref<Object> collision);
    void flowerTouch(Ref<Object> obj, Ref<Object> collision);

private:
    // levels_managers.cpp
    void onCreate() override;
    void startFirstActivity();
    void startThirdActivity();
    void startFourthActivity();
    void startFifthActivity();
    void startFifthActivity2();
    void startFifthActivity3();
    void startFifthActivity5();
    void Act1();
    void Act2();
    void Act3();
    void Act4();
    void showProps(std::initializer_list<Prop> entries);
    void takeTractor(int number);
    void bringInTractor(int number, float x);
    Routine PaddleWait();

    // drive.cpp
    void chooseDrive();
    void runMachinery(bool running);
    void driveStep();
    Routine EffectWait();
    Routine CloseWait();
    Routine CloseWait2();
    Routine CloseWait3();

    // hand_tasks.cpp
    void celebrate();
    Routine GrowCrop();
    void setCrushing(bool crushing);
    void crushStep();
    void finishHole(Ref<Object> spot);
    void offerSeedling();
    Routine flowerWorking();   // from digging to planting
    Routine flowerWorking2();  // from planting to the petrol station
};

}  // namespace tt
