#pragma once

#include "game/garage/steps.h"

namespace tt {

// The garage's second controller: pliers and bin, dents, brushes, nuts, the air pump, paint, tyre and petrol.
class RepairManager : public Behaviour {
public:
    static inline Ref<RepairManager> Instance;

    // Places in `Tools`. Where a scene offers paint and a tyre change, two of them have another use.
    enum Tool {
        kBatteryPliers = 0,
        kBatteryBlower = 1,
        kDentPliers = 2,
        kPaintBrush = 2,
        kDentBlower = 3,
        kTyreTool = 3,
        kDentMachine = 4,
        kSparePliers = 5,
        kTyreBlower = 6,
        kTyreSpray = 7,
        kPatch = 8,
        kTyrePliers = 9,
        kTyrePump = 10,
        kSilencerPliers = 11,
        kSilencerBlower = 12,
        kSilencerBrush = 13,
        kBucketBlower = 15,
        kTeeth = 16,
        kSecondTooth = 17,
        kToothWrench = 18,
    };

    Objects Tools;
    Ref<Slider> StatusSlider;
    Ref<ParticleSystem> PartEffect;

    Ref<Object> Bin;        // of the battery job
    bool isFifth = false;   // the pickup's job has no use for the spare pliers
    int detectCounter = 0;  // parts in the bin
    Sprite DentSprite;      // a mended dent
    int dentCounter = 0;

    int maskCounter = 0;
    List<Sprite> Colors;
    Objects masks;
    Objects funnyItems;  // what takes the chosen colour
    Ref<Object> DentParent, ColorGrid, ColorDoneButton;

    int counter = 0;                                // the nut being turned
    Ref<Object> NutParent, NutParent2, NutParent3;  // of the wire, steering and engine jobs
    Ref<Object> Wrench;
    Objects Wrenches;
    bool isSteering = false, isEngine = false;  // that job's nuts are being done up again

    Ref<Object> AirPump;
    bool isPumping = false;

    Ref<Object> CurrentCar, RearTyre, newTyre;
    Objects Buttons, MovingTyres;
    List<Sprite> brokenTyre;  // by vehicle
    Ref<ParticleSystem> FullScreenParti;
    Ref<Slider> slider2;  // the petrol gauge
    Ref<Object> PetrolMachine, PetrolButton, PetrolPip, Needle, petrolCircle, LevelUP;
    bool isPetrol = false;

    void describe(Schema& schema) override;
    void onFrame() override;

    void Home();
    void Replay();
    void NextLevel();

    // bin_and_dents.cpp
    void WoodTouch(Ref<Object> part);  // the pliers take it
    void BinTouch();
    void BinTouch2(Ref<Object> pliers, Ref<Object> bin);  // harvester
    void BinTouch3(Ref<Object> pliers, Ref<Object> bin);  // pickup
    void BinTouch4(Ref<Object> pliers, Ref<Object> bin);  // straight on to the tyre's blower; no row calls it
    void BinTouch5(Ref<Object> pliers, Ref<Object> bin);  // backhoe
    void DentTouch(Ref<Object> machine, Ref<Object> dent);

    // brushes.cpp
    void MaskCollider(Ref<Object> brush, Ref<Object> spot);   // steel
    void MaskCollider2(Ref<Object> brush, Ref<Object> spot);  // steering
    void MaskCollider3(Ref<Object> brush, Ref<Object> spot);  // engine
    void MaskCollider4(Ref<Object> brush, Ref<Object> spot);  // dents
    void MaskCollider5(Ref<Object> brush, Ref<Object> spot);  // tipper bed
    void MaskCollider6(Ref<Object> brush, Ref<Object> spot);  // silencer
    void MaskCollider7(Ref<Object> brush, Ref<Object> spot);  // bucket
    void steelWait4();                                        // closes the steel job from a clip
    void SelectColor();

    // nuts_and_air.cpp
    void RotateNut();   // wires
    void RotateNut2();  // steering
    void RotateNut3();  // engine
    void RotateNut5();  // bucket
    void startPump();
    void stopPump();

    // tyre_and_petrol.cpp
    void StartTyreWorking();
    void TyreMovement(bool ismoving);
    void startPetrol();
    void stopPetrol();

private:
    void onCreate() override { Instance = this; }

    bool dropInBin(Ref<Object> bin, Tool holder, Tool pliers, Tool next);
    Routine dentWait(Ref<Object> machine, Ref<Object> dent);
    Routine ShowDentMachinePaint();

    bool countStroke(int goal);
    bool clearMask(Ref<Object> spot, int goal);
    Routine steelWait();
    Routine steelWait2();  // the steering's cover and nuts come back
    Routine steelWait3();  // the engine's wrench comes

    bool turnNut();
    bool turnNuts(Ref<Object> nuts, int count, Ref<Object> wrench, bool finishedShown);
    void hideBars();
    void takeCoverOff(Ref<Object> cover, Vec2 to, Ref<Object> inside);
    bool isTyreJob() const;
    Ref<Object> pump() const;
    void runPump(bool running);
    void stepPump();
    Routine airWait();

    void runPetrol(bool running);
    void stepPetrol();
    Routine CarWait();
};

}  // namespace tt
