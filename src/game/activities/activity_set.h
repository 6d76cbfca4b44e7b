#pragma once

#include "engine/motion/animation.h"
#include "engine/render/particle_system.h"
#include "game/activities/jobs.h"

namespace tt {

// Twenty small jobs for a truck, with the arrows that drive it: all that the back lifter, the plaza and the
// bridge have in common. The jobs are told as the back lifter plays them, in files named for the task. A
// controller overrides only what it does differently.
class ActivitySet : public Behaviour {
public:
    // By activity in the back lifter, by step in the plaza and the bridge.
    Objects Activities, Trucks, DropButtons;
    Ref<Object> LeftButton, RightButton;  // the driving arrows
    Ref<Object> car;                      // the truck at work
    Ref<Object> cam;
    Ref<ParticleSystem> fullScreenEffect;
    int CurrentAcitvity = 0;  // a job::Job; only the back lifter chooses one
    bool isFollow = true;     // cleared while the truck drives out of the picture
    int counter = 0, counter2 = 0;

    // Props, by activity.
    Ref<Object> Car1, Car2, Hook, DropButton;                     // 0
    Objects smallMud;                                             // 1
    Ref<Object> DropButton2, DropButton2A, ExtraTruck, mountain;  // 1
    Objects smallMud2;                                            // 2: the dropped loads
    Ref<Object> DropButton3, mountain2;                           // 2
    Objects items, OnTruckItems;                                  // 3: on the ground, and still aboard
    Ref<Object> DropButton4;                                      // 3
    Objects RoughRoads, RoughRoads19;                             // 4, 18: child 0 is the smooth road
    Objects Trees;                                                // 5
    Ref<Object> Hook5;                                            // 5
    Ref<Object> Pool, PoolMud1, PoolMud2;                         // 6: the muds are unused
    Objects Holes;                                                // 7
    Ref<Object> ExtraTruck8;                                      // 7: takes over after the last hole
    Ref<Object> digger, mountain8;                                // 9: both grow with each dig
    Objects Cars11;                                               // 10
    Ref<Object> fork;                                             // 10
    Objects RoofRods;                                             // 11
    Ref<Object> ExtraTruck12;                                     // 11
    Ref<Object> mud13, mud13A, ExtraTruck13;                      // 12: the heap, the load, its truck
    Objects HouseParts;                                           // 13
    Ref<ParticleSystem> HouseParticles;                           // 13
    Ref<Object> smallMounain16, picker16, Bigmountain16;          // 14
    Objects Bricks;                                               // 15
    Ref<Object> pip, mixer;                                       // 16
    Ref<Object> Pip2;                                             // 17: child 0 is the stream, child 1 spins
    Ref<Object> Arm20;                                            // 19
    Ref<ParticleSystem> GrassParticles;                           // 19

    // activity_set.cpp
    void describe(Schema& schema) override;
    void ReadyforActivity();  // for the three that do not begin with a drive
    void moveForward();
    void moveBackward();
    virtual void zeroVelocity();
    virtual void StarAnim();  // starts the truck's work animation
    virtual void StopAnim();
    virtual void Home();
    void NextScene(const std::string& LevelName);
    void Replay();

    // A contact handler gets the moving thing and what it touched, and most need only the second.

    // lifting.cpp
    virtual void PickCar();
    void PickTree();
    void ForkCollider(Ref<Object> obj, Ref<Object> collision);

    // loading.cpp
    void mudTouch(Ref<Object> obj, Ref<Object> collision);
    void MountainTouch();
    void Drop2();
    void PlayAnim2();
    void Anim2Complete();
    void PickConcrete();
    void smallMudTouch(Ref<Object> obj, Ref<Object> collision);
    void MountainTouch2();
    void MountainCollider19(Ref<Object> obj, Ref<Object> collision);
    void AnimationComplete13();
    void MountainCollider16(Ref<Object> obj, Ref<Object> collision);
    void Anim16Complete();
    void MountainCollider16B(Ref<Object> obj, Ref<Object> collision);

    // digging.cpp
    void PoolCollider();
    virtual void AnimationComplete();  // a push through the pool
    void HoleCollider();
    virtual void AnimationComplete8();   // a hole
    virtual void AnimationComplete10();  // a dig

    // building.cpp
    virtual void Drop4();  // unloads
    void HouseCollider(Ref<Object> obj, Ref<Object> collision);
    void AnimationComplete12A();         // a rod lands
    virtual void AnimationComplete12();  // the crane is back
    void MountainCollider14(Ref<Object> obj, Ref<Object> collision);
    void HouseHit();
    void BrickCollider(Ref<Object> obj, Ref<Object> collision);
    void Anim17Complete();
    void house17Collider();
    virtual void CemenetOn();
    virtual void CemenetOff();

    // tidying.cpp
    void SmoothRoad(Ref<Object> obj, Ref<Object> collision);
    void SmoothRoad19(Ref<Object> obj, Ref<Object> collision);
    void Attach(Ref<Object> obj, Ref<Object> collision);
    void BinItemTouch(Ref<Object> obj, Ref<Object> collision);
    void CropON();
    void CropOFf();

protected:
    // The differences that are too small for an override. A controller changes them in its constructor.
    struct Habits {
        bool drivingStopsPulses = true;    // of the arrows
        bool workHidesArrows = true;       // StarAnim
        bool parkingHushesEngine = false;  // wherever takeArrows is used
        bool fullTruckChimes = true;       // Anim2Complete, as it leaves
        bool houseHitSounds = true;
        bool binStopsPulse = true;  // of the item
        bool binCounts = true;
        bool scoopCounts = true;        // Anim16Complete
        bool bricksOfferButton = true;  // BrickCollider
        bool everyBrickChimes = true;   // or only the last
    };
    Habits habits;

    virtual void complete() {}                   // an activity is done
    virtual void roadSmoothed() { complete(); }  // SmoothRoad is done
    virtual void onDrive() {}                    // an arrow was pressed
    virtual void countConcreteDrop();
    virtual Vec3 besideHole(const Object& hole) const;  // where the truck stands to drill it

    // The words in which the steps are told; steps.h has those that need no controller.
    void showArrows();
    void hideArrows();
    void takeArrows();  // for a truck that parks by itself
    void haltTruck();   // takes the arrows away; tracks and dust run on
    void moveTruck(Vec2 to, float time);
    void pullUp(Ref<Object> sign, Vec2 at, float time);  // closes the sign's collider, halts and parks
    void burstAtTruck();
    void celebrate();  // the burst at the truck, with the chime
    Animator& animator() const { return car->get<Animator>(); }

private:
    void drive();
    void stopTracks();
    void returnTruck(Vec2 to);  // from out of the picture, with the camera

    // lifting.cpp
    Routine AnimWait();
    Routine AnimWait2();
    void hookCar(Ref<Object> load, float time);
    void stowCar(Ref<Object> load, float x);
    Routine w5();                  // carries a tree off
    Routine w11(Ref<Object> col);  // carries a car off

    // loading.cpp
    Routine W2();   // the dump truck arrives
    Routine w2A();  // a round of loading
    Routine w2B();  // the dump truck leaves
    void sendDumpTruckAway();
    void clearAway(const Objects& pieces);
    Routine w3();   // scoops concrete
    Routine w3A();  // drops it
    Routine w16();  // empties the picker

    // digging.cpp
    Routine w7();  // opens the pool again
    Routine w8();  // the second truck arrives

    // building.cpp
    Routine w4();   // tips a load and fetches the next
    Routine w14();  // a part of the house gives way
    Routine w18();  // the mixer takes five seconds to fill

    // tidying.cpp
    bool fadeRoads(const Objects& roads);                // whether one has become smooth
    Routine w9(Ref<Object> obj, Ref<Object> collision);  // drops the item into the bin
    Routine w20();                                       // the cutter reaches the grass
};

}  // namespace tt
