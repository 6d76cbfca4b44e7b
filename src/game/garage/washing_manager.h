#pragma once

#include "game/garage/steps.h"

namespace tt {

// Runs a visit to the garage: the X-ray and the jobs it finds, the wash, the stickers and the mini race.
// RepairManager runs beside it and holds the other half of the jobs' steps.
class WashingManager : public Behaviour {
public:
    static inline Ref<WashingManager> Instance;

    // Places in `Tools`.
    enum Tool {
        kScanner = 0,
        kBlower = 1,
        kSponge = 2,
        kTowel = 3,
        kTyreBrush = 4,
        kSpray = 5,
        kBatteryCell = 8,
        kSprocket = 9,
        kBeltPlace = 10,
        kSwitch = 11,
        kBelt = 12,
        kBeltPin = 13,
        kPuncture = 14,
        kLeak = 15,
        kPumpStand = 16,
        kBucketBrush = 17,
    };

    // One entry for each vehicle.
    Objects Cars, ToolsWorkingParent, decoGrids, EnemyParent, Arms;
    // This visit's entries of those.
    Ref<Object> CurrentCar, ToolWorking, decoGrid, enemy, arm;

    Objects Tools;
    int ToolNumber = 0;  // the tool chosen on the tool buttons
    int counter = 0;     // shared by every step
    Ref<Slider> StatusSlider;
    Ref<Object> homeButton, NextButton, LevelupPop;
    Ref<Object> ScreenEffect, closeScreen;
    Ref<ParticleSystem> FullScreenEffect;
    List<Ref<ParticleSystem>> FullEffects;

    // The wash.
    Ref<Object> ToolGrid, LeaveParent, roller, RollerButton;
    Ref<Object> spongeParent, WaterParent, TyreDustParent, DustParent;  // children 1 to 4 of ToolWorking
    Ref<Object> DummyCollider;                                          // what a spray is held over
    bool isRoller = false;

    // The wash in three passes, with shampoo and towel.
    Objects buttons;
    Ref<Object> RightPos, shampoDropParent;
    bool isSecond = false, Third = false;  // that pass has begun

    // The diagnosis. A job is open while its root is shown.
    Ref<Object> CircleParent, XrayBody;
    Ref<Object> done;  // shown once the scan is over
    Ref<Object> FirstWorking, OilWorking, chaingWorking, BatteryWorking, steeringWorking, EngineWorking,
        DentWorking, TyreWorking, SilencerWorking, backhoiSecondWorking, DumpFirstWorking, DumpSecondWork,
        steelWorking, AirFillingWorking;
    Ref<Object> lid, WrenchTool;  // of the wire job
    Ref<Object> WrenchTool2;      // of the steering job
    Objects wheels;               // spin once they are oiled
    bool isSix = false;           // the backhoe's job is its bucket
    bool isSwitch = false;

    // Stickers and mini race.
    Objects DecoObects, DecoObects2, DecoObects3, DecoObects4, DecoObects5, DecoObects6;  // sticker slots
    Ref<Object> tick, ResetButton;
    Objects DriverParent;
    Ref<Object> raceWorking, conrollerButton;
    Ref<Object> LastCol;  // raceSlider rises as the car nears it
    Ref<Slider> raceSlider;
    Ref<ParticleSystem> endEffect;
    bool isRace = false, isUp = false, isDown = false;
    bool isMove = false;  // the camera follows

    // A scene may set these; no step reads them.
    Ref<Object> Mudparent;
    Objects Drivers, DObjects;
    List<Sprite> Dsprites;

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

    void PlayFull();  // the praise at the end of any step
    void PlayScreenEffect();
    void Home();
    void Replay();
    void NextLevel();

    // wash.cpp
    void startCleaning();
    void ShowTool();
    void LeaveCollider(Ref<Object> blower, Ref<Object> leaf);
    void SpongeDropCollider(Ref<Object> sponge, Ref<Object> spot);
    void SpongeDropCollider2(Ref<Object> blower, Ref<Object> spot);
    void WaterDropCollider(Ref<Object> towel, Ref<Object> spot);
    void TyreDustCollider(Ref<Object> brush, Ref<Object> dust);
    void shinerCollider(Ref<Object> spray);
    void shinerCollider222(Ref<Object> spray);  // on the pickup and the backhoe, a step of the tyre job
    void StartRoller();
    void stopRoller();
    void showWater();
    void NextWorking();  // the vehicle leaves, and the story goes on

    // shampoo.cpp
    void ShampoDropCollider(Ref<Object> shampoo, Ref<Object> spot);
    void TowelCollider(Ref<Object> towel, Ref<Object> spot);
    void done1();  // the next pass
    void LevelUPfunc();

    // diagnosis.cpp
    void XrayTouch(Ref<Object> circle);
    void FirstIssue(Ref<Object> circle);
    void SecondIssue(Ref<Object> circle);
    void ThirdIssue(Ref<Object> circle);
    void reopenIssueCircles();
    void closeJob(Ref<Object> root);

    // jobs.cpp
    void TyreDustCollider2(Ref<Object> blower, Ref<Object> dust);
    void shinerCollider2(Ref<Object> jug);
    void shinerCollider3(Ref<Object> patch);
    void OilTouch(Ref<Object> can, Ref<Object> filler);
    void battryTouch(Ref<Object> wire);
    void battryTouch2(Ref<Object> cell, Ref<Object> slot);
    void battryTouch3(Ref<Object> part, Ref<Object> slot);  // a piston or a steering gear
    void battryTouch5(Ref<Object> pin, Ref<Object> slot);
    void battryTouch6(Ref<Object> belt, Ref<Object> slot);
    void battryTouch7(Ref<Object> tooth, Ref<Object> slot);
    void BinTouch(Ref<Object> link, Ref<Object> bin);
    void Switchon(Ref<Object> button);
    void Switchoff(Ref<Object> button);

    // decoration.cpp
    void startdecoration2();
    void changeStickers();
    void ResetDeco();
    void punch();
    void GoOut();

    // mini_race.cpp
    void StartRaceWorking();
    void moveForward();
    void moveBackward();
    void zeroVelocity();
    void MoveUp();
    void MoveDown();
    void Stope();
    void HurdleCollider(Ref<Object> hurdle);
    void RampCollider(Ref<Object> ramp);
    void FinishCollider(Ref<Object> finish);

private:
    void onCreate() override { Instance = this; }
    void cleaningWorking();
    void hideTools();
    Routine EffectWait();
    Routine airWait();

    bool countTo(int goal);  // true, and back at 0, when the counter gets there
    bool countSpot(Ref<Object> tool, Ref<Object> spot, Ref<Object> group);
    bool wipeDrop(Ref<Object> towel, Ref<Object> spot);
    bool rubDust(Ref<Object> tool, Ref<Object> dust);
    bool spray(Ref<Object> tool);
    void restTool(int tool, Vec2 home);
    void endFoamStep(Tool used, Tool next);
    void stepRoller();
    void runRoller(bool running);
    Routine hideRoller2();
    Routine waterWait();
    Routine nextWait();

    void stowTools();
    void endPassStep();
    void offerButton(int index);
    Routine CarWait();

    void setCirclesOpen(bool open);
    bool chooseIssue(Ref<Object> circle, int column);
    Routine waitt3();  // the scanner's rest after a find
    Routine waitt6();  // the scanner leaves
    Routine colWait();

    void fitPart(Ref<Object> part, Ref<Object> slot);
    void stepSwitch();
    Routine OilWait();
    Routine EngineWait();
    Routine scalewait(Ref<Object> wire);
    Routine waitt2();  // the wire job's lid closes
    Routine waitt4();  // the battery job ends
    Routine waitt5();  // the pin is in
    Routine waitt5(Ref<Object> link, Ref<Object> bin);

    void startdecoration();
    void startBreathing();
    Routine StartRace();  // the drive out

    void stepRace();
    void driveTo(Ref<Object> place);
    Routine EndWait();

    float val = 0;   // how near the race's goal is: one over its distance
    float PosY = 0;  // the race car's lane
    float val2 = 0;  // how long the switch has been held
};

namespace garage {

inline WashingManager& washing() {
    return *WashingManager::Instance;
}

}  // namespace garage
}  // namespace tt
