/*
 * Runs the machine steps of a building scene, from the old house through digging and drilling to
 * steel and roof. The digging and drilling handlers ignore calls while another machine is `car`,
 * count their repetitions, and after the last one retire the machine and start the routine that
 * follows. PlazaManager is called when the rods are complete and when the roof is poured.
 */
#include "game/activities/activity_manager.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "game/activities/plaza_manager.h"
#include "game/activities/steps.h"
#include "game/common/car_controller.h"

namespace tt {

using namespace plaza;
using namespace steps;

namespace {

constexpr int kHoleCount = 4;

}  // namespace

ActivityManager::ActivityManager() {
    habits.parkingHushesEngine = true;
    habits.everyBrickChimes = false;
}

void ActivityManager::onStart() {
    gameClock().scale = 1;
    Activities[kOldHouse]->show();
    Activities[kSite]->show();
}

void ActivityManager::onRubbleStowed() {
    chime();
}

void ActivityManager::startDigging() {
    BuildingStory::startDigging();
    hushEngine();
    praise();
}

void ActivityManager::AnimationComplete10() {
    const Ref<Object> excavator = Trucks[kDigger];
    // An animation that ends after `car` has passed to the drill must not count as another dig.
    if (car != excavator) return;
    debugLog(counter3);
    move(excavator, {1, -2.77f}, 1);
    if (!countDig()) return;

    DropButtons[kDigger]->hide();
    // The move to x 1 was started just above; left running, it would compete with the drive out to
    // x -20.
    tween::stop(excavator);
    excavator->get<CarController>().disable();
    move(excavator, {-20, -2.77f}, 1);
    start(waitt());

    Activities[kHoles]->show();
    // Has to precede moveTruck(), which moves whatever `car` refers to.
    car = Trucks[kDrill];
    moveTruck({-5.46f, -2.34f}, 1);
    showArrows();
}

void ActivityManager::AnimationComplete8() {
    // The second test keeps the index into Holes between 0 and 3.
    if (car != Trucks[kDrill] || counter >= kHoleCount) return;
    celebrate();
    DropButtons[kDrill]->hide();
    showArrows();
    pulse(LeftButton);
    tween::stop(car);
    animator().disable();
    Holes[counter]->show();
    reveal(Holes[counter]);
    // The first three calls show holes 0 to 2 and open the box of the next; the fourth brings the
    // counter to 4 and goes on to the ending.
    if (++counter < kHoleCount) return openBox(Holes[counter]);

    isFollow = false;
    closeBox(car);
    gameClock().scale = 1;
    start(w8());
    praise();
}

void ActivityManager::onBrickTruckSent() {
    for (Ref<Object> hole : Holes) closeBox(hole);
}

void ActivityManager::AnimationComplete12() {
    if (countRod()) PlazaManager::Instance->SteelComplete();
}

void ActivityManager::CemenetOn() {
    // Opening and closing can each report the pour as done, so both handlers test for it.
    if (roof_.open(Pip2, CementLayer)) roofPoured();
}

void ActivityManager::CemenetOff() {
    if (roof_.close(Pip2, CementLayer)) roofPoured();
}

void ActivityManager::roofPoured() {
    cheer();
    PlazaManager::Instance->startDayNight();
}

}  // namespace tt
