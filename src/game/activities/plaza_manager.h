#pragma once

#include "engine/ui/controls.h"
#include "game/activities/finishing_touches.h"

namespace tt {

// Runs the demolition and all the handiwork of the scene "Plaza", in turns with ActivityManager:
//
//   demolition, (rubble, pit, holes)
//   for each of two floors: (bricks), wall, mortar, plaster, roof paper, (steel), (cement), night
//   door, windows, glass, paint, decoration
//
// The steps in brackets are ActivityManager's.
class PlazaManager : public Behaviour, public FinishingTouches {
public:
    static inline Ref<PlazaManager> Instance;
    static constexpr int kRubblePieces = 6;
    enum ActionButton { kHitButton, kLiftButton, kSteelButton, kPourButton };
    enum Truck { kCrane = 2, kSteelTruck, kCementTruck };

    Ref<Object> car;  // what the arrows drive
    Ref<Object> LeftButton, RightButton;
    Objects DropButtons, Trucks;
    Ref<ParticleSystem> fullscreenEffect;
    Ref<Object> bg1, bg2;  // for work on the ground, and on the roof
    bool second = false;   // floor

    Objects HouseParts, BrokenParts;
    Ref<ParticleSystem> HouseParticles;
    Ref<Object> BackLifterTruck;

    Ref<Object> Wall, cementryWall;  // of the floor being built; their children are brick places and plaster
    Ref<Object> Wall2, CementryWall2;  // the second floor's
    Ref<Object> Bowl, kandi;           // kandi is the trowel; child 0 of each is its mortar
    Ref<Object> Bucket;
    Ref<Object> BucketHand, plazaHand, PapperHand;  // hints
    Ref<Slider> StatusSlider;
    Ref<Object> Papper, Roof;
    Ref<Object> plaza;  // shown when a night ends

    Ref<Object> Door, window, Mirror;
    Ref<Object> plazaWindew;  // the fitted windows; child 0 of each is its glass
    Ref<Object> ColorGrid, ColorBrush, colorDone, LayerParent;
    Ref<SpriteRenderer> UpperLayer;  // the finished coat
    Ref<SpriteRenderer> LowerLayer;  // the coat being painted; its children are the cells that reveal it

    // plaza_manager.cpp
    void describe(Schema& schema) override;
    void onStart() override;
    void Home();
    void LoadBridgeLevel();
    void NextScene(const std::string& LevelName);
    void Replay();
    void moveForward();
    void moveBackward();
    void zeroVelocity();
    void StarAnim();
    void StopAnim();
    void BrokerTruckCollider(Ref<Object> obj, Ref<Object> collision);  // the truck has reached the house
    void HouseHit();

    // plaza_floors.cpp
    void BrickCollider(Ref<Object> obj);
    void BucketCollider(Ref<Object> obj);
    void kandiCollider();
    void PlazaCollider();  // one step of plastering
    void PapperCollider();
    void SteelComplete();
    void startDayNight();
    void SecondFloor();

    // plaza_fittings.cpp
    void DoorCollider();
    void WindowCollider();
    void MirrorCollider();
    void SelectColor();
    void MaskCollider(Ref<Object> obj, Ref<Object> collision);  // the brush is on a cell
    void AfterColor();

private:
    void hideArrows();
    void cheer();  // the burst, with the chime

    Routine w14();  // a part of the house gives way
    void endDemolition();

    void showBowl();
    Routine MixerWait();
    Routine BucketWait();
    void offerForBowl(Ref<Object> item, Vec2 at);
    Routine showRoof();
    void clearWallWork();
    Routine AfterPapper();  // brings the steel
    Routine showPapper();   // brings the cement
    Routine DayNightAnim();

    void bringDoor();
    Routine AfterDoor() { return offerNext(window); }
    Routine AfterWindow() { return offerNext(Mirror); }
    Routine offerNext(Ref<Object> fitting);
    void startCoat();

    Ref<Object> TempObject;  // the wrecker, as it leaves
    int counter = 0;         // fallen parts, bricks, painted cells
    int hits_ = 0;
};

}  // namespace tt
