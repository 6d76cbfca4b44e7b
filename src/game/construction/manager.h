#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls.h"

namespace tt {

// Runs every construction scene, and tells them apart by name. Its steps lie in files named for their task.
// What an array holds differs from scene to scene; each task names the entries it uses.
class Manager : public Behaviour {
public:
    static inline Ref<Manager> Instance;

    // Vehicles.
    Objects WorkingTrucks;     // the scene's vehicles and large props
    Ref<Object> CurrentTruck;  // the one the child drives
    Ref<Object> DumpTruck;     // the one being loaded: child 0 holds its load slots, child 2 is its bed
    Ref<Object> roller;        // its animator runs while the pedals drive
    bool isFollow = true;      // the camera follows CurrentTruck in the dump-truck scenes
    int MoveCounter = 0;       // the lane: -1 lower, 0 middle, 1 upper

    // Interface and effects.
    Ref<Slider> StatusSlider;     // the hold-to-fill bar
    Ref<Object> DumpTruckButton;  // the action button of the current step
    Objects ControlButton;        // pedals and lane arrows, shown and hidden together
    Ref<Object> CraneButton, plasButton, LevelUp, StarEffect;
    Ref<ParticleSystem> FullScreenEffect;

    // Progress, shared by all the tasks of a scene.
    int counter = 0, counter2 = 0;
    Ref<Object> temp, temp2;  // the spot being worked on, and what touched it
    bool isWait = false;      // the hurdle shake is resting
    bool isSecond = false, isThird = false, isFifth = false, issix = false;  // phases
    // Each of these fills the bar while it is set.
    bool isMixing = false, isPlase = false, isWater = false;
    bool isBag1 = false, isBag2 = false, isBag3 = false, isBag4 = false, isBag5 = false;

    // Props.
    Objects DriverParent, holeDust, OriginalItems, GroundBlocks, RoofBlocks, Layers, RoadLayers;
    Objects Shadows;  // where the items go, by their number; one tagged "food" is filled
    Ref<Object> Boy, EarthDump, Bowl, Building, Garbage, bricksIndication;
    Ref<Object> CementBag, CementBag2, CementBag3, Bag4, Bag5, MixingPop, CFullLayer, CFullLayer2;
    Ref<SpriteRenderer> CementLayer;
    Ref<Object> StoneLayers, CementLayer333, RollerLayer, PaintLayers, DiggingLayer;
    Ref<Object> decoration, Arm, ChangingPop;
    Ref<Object> Kandi, Kandi2, KandiLayer;  // trowels, and the wall they rub
    Ref<Object> paint, paintLayer, WaterTool, WaterToolLayer;
    Ref<Object> plase, plasePop;  // the plastering tool and its panel
    Ref<Object> wireWoring, WirePop, WirePop2, WirePop3, Final;

    // manager.cpp
    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;
    void ShadowOn(Ref<Object> obj);
    void ShadowOff();
    void Home();
    void Replay();
    void Next(const std::string& LevelName);
    void tweenOnUpdateCallBack1(float newValue);  // zooms the camera
    void burstAt(Ref<Object> place);
    void celebrateAt(Ref<Object> place);  // the burst, with the completion sound
    void celebrate();                     // the same where the effect stands

    // driving.cpp
    void MoveUp();
    void MoveDown();
    void GenralMove();  // settles the vehicle at its lane's working height
    void moveForward();
    void moveBackward();
    void zeroVelocity();
    void ButtonOff();
    void ButtonOn();

    // smalllevels/field/loading.cpp
    void BinItemTouch2(Ref<Object> obj, Ref<Object> collision);

    // loading.cpp
    void BinItemTouch(Ref<Object> obj, Ref<Object> collision);
    void DirectLoad2();  // drives off as if loaded

    // hauling.cpp
    void HitHurdle();
    void HitHole();
    void DumpIt();
    void mudTouch(Ref<Object> obj, Ref<Object> collision);  // the truck has reached the mud
    void mudTouch3(Ref<Object> shovel);                     // fills the shovel
    void mudTouch2(Ref<Object> shovel);                     // empties it into the truck
    void CementEnd2(Ref<Object> marker);                    // the end of the road
    void CementEnd3(Ref<Object> marker);                    // and of the level
    void WaterOnn();
    void WaterOfff();
    void LipAnim() {}  // scenes may bind it, to no effect

    // digging.cpp
    void HitExcavator(Ref<Object> obj, Ref<Object> collision);
    void CatchDust(Ref<Object> obj);  // works on the spot
    void DirectLoad();                // ends as if every spot were done

    // earthworks.cpp
    void HitExcavator5(Ref<Object> obj, Ref<Object> collision);
    void CatchDust5();  // one scoop of the backhoe's loader
    void CatchDust4();  // drills a hole

    // cranes.cpp
    void CatchDust2();  // lays a load of bricks
    void CatchDust3();  // picks a container up
    void PlaceContainer(Ref<Object> collision);
    void HitExcavator2(Ref<Object> collision);  // the crane has reached a car
    void CatchCar();
    void LiftBlock();

    // road_roller.cpp
    void RollerHit(Ref<Object> obj, Ref<Object> collision);
    void ApplyRoller(Ref<Object> obj, Ref<Object> collision);  // one step of the drum on a patch

    // boxes.cpp
    void BinTouch3(Ref<Object> obj, Ref<Object> collision);  // an apple goes into the box
    void applyBox(Ref<Object> obj, Ref<Object> collision);   // a box goes onto the tractor

    // story_steps.cpp
    void DirectLoad3();  // the end of the water step

    // fitting.cpp
    void ApplyItem(Ref<Object> obj, Ref<Object> collision);

    // bags.cpp
    void BagClick1() { setPouring(1, true); }
    void BagClick2() { setPouring(2, true); }
    void BagClick3() { setPouring(3, true); }
    void BagClick4() { setPouring(4, true); }
    void BagClick5() { setPouring(5, true); }
    void BagUp();
    void RoofWorking();

    // cement.cpp
    void StartCementWorking(Ref<Object> collision);
    void StartMix();
    void StopMix();
    void AfterMixing();
    void CementEnd(Ref<Object> collision);

    // plastering.cpp
    void StartPlas();
    void StopPlas();

    // rubbing.cpp; each is one step of a tool over its layer
    void kandiCollider(Ref<Object> obj, Ref<Object> collision);   // the trowel
    void kandiCollider2(Ref<Object> obj, Ref<Object> collision);  // the brush
    void kandiCollider3(Ref<Object> obj, Ref<Object> collision);  // stirring the bowl

    // cottage.cpp
    void Level6Start();
    void ChangeTool(Ref<Object> obj, Ref<Object> collision);
    void HitStone(Ref<Object> collision);
    void CatchStone();
    void DigCollider2(Ref<Object> collision);
    void Dig2();
    void pickDust();  // loads the dug earth
    void StartCementWorking2();
    void MixerCollider2(Ref<Object> obj, Ref<Object> collision);
    void PutCement2();
    void WaterOn();
    void WaterOff();

    // new_street.cpp
    void Level7Start();
    void HitStone2(Ref<Object> collision);
    void CatchStone2();
    void ShowPlasWorking();  // goes on to the second drilling site
    void StartCementWorking3();
    void AfterCement();

    // road_works.cpp
    void DigCollider(Ref<Object> collision);
    void Dig();
    void StoneCollider(Ref<Object> obj, Ref<Object> collision);
    void CementCollider(Ref<Object> obj, Ref<Object> collision);
    void RollerCollider(Ref<Object> obj, Ref<Object> collision);  // one step over an area
    void PaintCollider(Ref<Object> obj, Ref<Object> collision);

    // wiring.cpp
    void WireWorking();
    void applyWire(Ref<Object> obj, Ref<Object> collision);

    // rescue.cpp
    void peopleCollider(Ref<Object> obj, Ref<Object> collision);
    void CatchPeople();
    void MixerCollider(Ref<Object> obj, Ref<Object> collision);
    void PutCement();
    void ApplyRoller2(Ref<Object> obj, Ref<Object> collision);  // one step over a heap

    // town_house.cpp
    void Level8Start();
    void DigCollider33(Ref<Object> obj, Ref<Object> collision);
    void CatchStone5();  // tips the bricks out

    // tool_panels.cpp
    void ApplyTool(Ref<Object> obj, Ref<Object> collision);

private:
    static constexpr float kWideView = 3.6f;  // the camera's usual size

    // manager.cpp
    void onCreate() override;
    void followTruck();
    void moveCamera(Vec2 to, float time);
    void zoomTo(float size, float time);
    void changeTruck(int from, int to);  // entries of WorkingTrucks

    // hold_to_fill.cpp
    void fillBar();
    bool stepBar();  // whether that filled it
    void completeBar();
    void finishHold(void (Manager::*completion)());
    Routine sliderWait();  // keeps the bar empty for six seconds

    // bags.cpp
    void setPouring(int number, bool pouring);
    void bringBag(Ref<Object> bag, Vec2 to, float time = 1);
    void dismissBag(Ref<Object> bag, float height = 10);
    void BagWait();  // each follows the emptying of its bag
    void BagWait2();
    void BagWait3();
    void BagWait4();
    void BagWait5();
    Routine bagWaittt();
    Routine bagWaittt4();
    void craneWorking();  // opens the second set of bricks

    // cement.cpp
    void parkAtHopper(Vec2 truck, Vec2 camera);
    Routine wait2();  // brings the first bag
    void openMixer();
    void setMixing(bool mixing);
    Routine cementWait();
    Routine Wait4();  // the last pour

    // plastering.cpp
    void stepPlaster();
    void AfterPlase();

    // fitting.cpp
    void closeSlot(Ref<Object> part, Ref<Object> slot);
    void fit(Ref<Object> part, Ref<Object> slot);
    void bringNextParts(Vec2 to);
    void finishSet();
    void fitAtDrillSite(Ref<Object> part, Ref<Object> slot);
    Routine ItemWait(Ref<Object> obj, Ref<Object> collision);   // a part in a holder
    Routine ItemWait2(Ref<Object> obj, Ref<Object> collision);  // a decoration
    void afterBrick();
    void afterSteel();
    void afterStoreyPart();
    Routine SteelWait();  // these three follow the last part of a set
    Routine SteelWait2();
    Routine SteelWait22();
    Routine BuildingWait();

    // rubbing.cpp
    void bringRubTool(Ref<Object> tool, Ref<Object> layer, Vec2 to);
    void finishPlastering(Ref<Object> layer);
    Routine kandiwAitt();  // slides the finished layer aside
    Routine waitttt();
    bool rubAway();  // whether the last of it is gone
    void GarbageWorking();

    // cottage.cpp
    void fitPicker(bool fitted);
    void showForeman();
    Routine ChangeWait();
    Routine CatchStoneWait();
    Routine DigWait2();
    Routine DigWait3();
    Routine CWait22();  // the pour

    // new_street.cpp
    Routine CatchStoneWait2();

    // road_works.cpp
    bool countTowards(int count, int truck);  // whether that ended the stage; the next truck takes over
    Routine DigWait();
    Routine rotateWait(Ref<Object> obj);  // the scoop
    Routine cementWait(Ref<Object> obj);  // the chute
    Routine useTool(Ref<Object> tool, int load);
    int toolUses_ = 0;

    // wiring.cpp
    Routine WireWait();   // brings the first panel
    Routine FixedWait();  // and the next

    // rescue.cpp
    Routine LadderWait();
    Routine CWait();  // the pour

    // town_house.cpp
    Routine CatchStoneWait5();

    // tool_panels.cpp
    Routine ToolWait(Ref<Object> obj);

    // driving.cpp
    void steerTo(float y);
    void rollTo(Vec3 place, float time);  // and counts the vehicle as in the lane nearest to it

    // smalllevels/field/loading.cpp
    Routine w10(Ref<Object> obj, Ref<Object> collision);  // throws the emptied item away

    // loading.cpp
    Routine w9(Ref<Object> obj, Ref<Object> collision);  // drops the item into its slot

    // hauling.cpp
    Routine StarWait();
    Routine hitWait();
    Routine wait1();  // brings the tip button
    Routine DumpWait();
    Routine Wait53();  // brings the level-up panel

    // digging.cpp
    void parkAt(Ref<Object> spot, Vec3 offset);  // and shows the spot's tap target
    Routine ExcavatorWait();
    void startGathering();

    // earthworks.cpp
    Routine ExcavatorWait5();
    Routine ExcavatorWaitd4();
    void makeWayForFitting();

    // cranes.cpp
    void swingArm(const char* arm = "Arm");
    void hookLoad();  // takes it off its spot
    Routine ExcavatorWait2();
    Routine ExcavatorWaitd3();
    Routine PlacingWait(Ref<Object> collision);
    Routine CatchCarWait();
    Routine craneWait();

    // road_roller.cpp
    bool flatten(Ref<Object> patch, int heap);                   // one step of it; whether the patch is gone
    Routine RollerWait(Ref<Object> obj, Ref<Object> collision);  // the pour

    // boxes.cpp
    Routine boxWait();

    // story_steps.cpp
    Routine truckWait();   // after loading
    Routine ScreenWait();  // after digging
};

}  // namespace tt
