/*
 * Turns the stored number into one activity, shows its objects and truck, enables its drop button,
 * and keeps the camera on the truck while isFollow is set. Several overrides call ActivitySet
 * first and then add what single activities need, such as the turning drum or the drill sound.
 * Pours and cut tufts raise the same counter, and reaching the activity's total leads through
 * complete() to LevelUpFunction.
 */
#include "game/activities/working_level_manager.h"

#include "engine/core/clock.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"
#include "engine/ui/image.h"
#include "game/activities/steps.h"
#include "game/common/sound_banks.h"
#include "game/common/tween_behaviours.h"

namespace tt {

using namespace steps;

namespace {

constexpr int kDrumChild = 6;  // of the pouring truck
constexpr int kPours = 3;
constexpr int kTufts = 25;

// The stored numbers have a second one for drilling in their midst.
int activityOf(int number) {
    // Number 14 gives kHoles, and each later one moves down by one: 13 stays 13, 15 becomes 14.
    constexpr int kSecondDrilling = 14;
    if (number == kSecondDrilling) return job::kHoles;
    return number > kSecondDrilling ? number - 1 : number;
}

void showOnly(const Objects& all, int index) {
    for (Ref<Object> object : all) object->hide();
    all[index]->show();
}

}  // namespace

void WorkingLevelManager::describe(Schema& schema) {
    ActivitySet::describe(schema);
    FIELDS(LevelUp);
    HANDLERS(GrassCollider, LevelUpFunction);
}

void WorkingLevelManager::onStart() {
    Instance = this;
    gameClock().scale = 1;
    CurrentAcitvity = Activities.storedIndex(activityOf(preferences().getInt("ActivityNumber")));

    showOnly(Activities, CurrentAcitvity);
    showOnly(Trucks, CurrentAcitvity);
    for (Ref<Object> button : DropButtons) button->get<Image>().disable();
    DropButtons[CurrentAcitvity]->get<Image>().enable();
    car = Trucks[CurrentAcitvity];
    ReadyforActivity();
}

void WorkingLevelManager::onFrame() {
    if (!isFollow) return;
    const Vec3 at = cam->position();
    // Half the gap in x is closed each frame: with the truck at rest at 8, a camera at 0 goes to
    // 4, 6, then 7. Its y and z stay.
    cam->setPosition(blend(at, {car->position().x, at.y, at.z}, 0.5f));
}

void WorkingLevelManager::onDrive() {
    if ((CurrentAcitvity == job::kRolling || CurrentAcitvity == job::kPumping) && car->find<BoxCollider>())
        openBox(car);
    turnDrum(true);
}

void WorkingLevelManager::zeroVelocity() {
    ActivitySet::zeroVelocity();
    if (CurrentAcitvity == job::kRolling) closeBox(car);
    turnDrum(false);
}

void WorkingLevelManager::turnDrum(bool turning) {
    // The activity is tested first, since the child is looked up on the current truck, and other
    // trucks need not have a drum at that index.
    if (CurrentAcitvity == job::kPumping) car->child(kDrumChild)->get<RotateHelper>().setEnabled(turning);
}

bool WorkingLevelManager::isDrilling() const {
    return CurrentAcitvity == job::kHoles && inScene("BackLifter");
}

void WorkingLevelManager::StarAnim() {
    ActivitySet::StarAnim();
    if (isDrilling()) sounds::Instance->DrillSound->play();
}

void WorkingLevelManager::StopAnim() {
    ActivitySet::StopAnim();
    if (isDrilling()) sounds::Instance->DrillSound->stop();
}

void WorkingLevelManager::CemenetOn() {
    ActivitySet::CemenetOn();
    if (++counter >= kPours) start(w23());
}

Routine WorkingLevelManager::w23() {
    // complete() hides every activity, so the wait keeps the scene in view for 3 more seconds.
    co_await seconds(3);
    complete();
}

void WorkingLevelManager::GrassCollider() {
    if (++counter >= kTufts) complete();
}

void WorkingLevelManager::LevelUpFunction() {
    LevelUp->show();
    for (Ref<Object> activity : Activities) activity->hide();
}

}  // namespace tt
