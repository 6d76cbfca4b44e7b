// The X-ray, and the circles with which the child picks a job.
#include "game/garage/repair_manager.h"
#include "game/garage/washing_manager.h"

namespace tt {

using namespace garage;

namespace {

// A circle's tag is its state.
constexpr std::string_view kUnseen = "Finish", kFound = "color", kChosen = "9";
enum CircleChild { kInvitation, kFaultPicture, kChosenMark };

constexpr int kFindsPerScan = 2;

using W = WashingManager;
// A row for each vehicle, by its stored index, and a column for each issue circle. Row 0, column 1
// opens OilWorking; nullptr means that the circle opens no job.
constexpr Ref<Object> W::*kJobs[][3] = {
    {&W::FirstWorking, &W::OilWorking, &W::FirstWorking},
    {&W::chaingWorking, &W::BatteryWorking, &W::chaingWorking},
    {&W::BatteryWorking, &W::OilWorking, &W::steeringWorking},
    {&W::EngineWorking, &W::DentWorking, nullptr},
    {&W::BatteryWorking, &W::TyreWorking, &W::DentWorking},
    {&W::SilencerWorking, &W::backhoiSecondWorking, nullptr},
};

}  // namespace

void WashingManager::setCirclesOpen(bool open) {
    for (Ref<Object> circle : CircleParent->children()) circle->get<BoxCollider>().setEnabled(open);
}

// Used when a job ends: circles already chosen stay closed, so no job is started twice from the
// same circle.
void WashingManager::reopenIssueCircles() {
    for (Ref<Object> circle : CircleParent->children()) {
        circle->get<BoxCollider>().setEnabled(circle->tag() != kChosen);
    }
}

void WashingManager::closeJob(Ref<Object> root) {
    root->hide();
    reopenIssueCircles();
}

void WashingManager::XrayTouch(Ref<Object> circle) {
    // The new tag takes the circle out of the scanner's contact row, which asks for "Finish", and
    // lets chooseIssue accept it later.
    circle->setTag(kFound);
    // All circles close while the find is shown; waitt3 reopens the unseen ones after three
    // seconds.
    setCirclesOpen(false);
    circle->get<SpriteRenderer>().enable();
    circle->child(kFaultPicture)->show();
    SoundManager::Instance->XraySound->play();
    start(waitt3());
    if (!countTo(kFindsPerScan)) return;

    XrayBody->hide();
    FullScreenEffect->play();
    SoundManager::Instance->CompletionSound->play();
    Tools[kScanner]->child(0)->hide();
    parkTool(Tools[kScanner], {-40, 0});
    for (Ref<Object> each : CircleParent->children()) each->child(kInvitation)->show();
    setCirclesOpen(true);
    done->show();
    start(waitt6());
}

Routine WashingManager::waitt3() {
    co_await seconds(3);
    for (Ref<Object> circle : CircleParent->children()) {
        if (circle->tag() == kUnseen) openCollider(circle);
    }
}

Routine WashingManager::waitt6() {
    co_await seconds(2);
    setCirclesOpen(true);
    Tools[kScanner]->hide();
    slide(Tools[kScanner], {-40, -100});
}

// Opens the vehicle's job for that circle; false if the circle cannot be chosen.
bool WashingManager::chooseIssue(Ref<Object> circle, int column) {
    // Refuses a circle that is still unseen or already chosen. The callers then return at once,
    // leaving their flags alone.
    if (circle->tag() != kFound) return false;

    counter = 0;
    PlayScreenEffect();
    circle->setTag(kChosen);
    circle->child(kInvitation)->hide();
    circle->child(kFaultPicture)->hide();
    circle->child(kChosenMark)->show();
    const int row = Cars.storedIndex(vehicle());
    // The row is checked against the table's last vehicle and the entry against nullptr before it
    // is used.
    if (row <= kBackhoe && kJobs[row][column]) (this->*kJobs[row][column])->show();
    setCirclesOpen(false);
    start(colWait());
    return true;
}

void WashingManager::FirstIssue(Ref<Object> circle) {
    if (!chooseIssue(circle, 0)) return;
    // isFifth also steers WoodTouch, where a pickup fills a second pair of pliers only while it is
    // false.
    RepairManager::Instance->isFifth = isSecond = isSix = false;
}

void WashingManager::SecondIssue(Ref<Object> circle) {
    if (!chooseIssue(circle, 1)) return;
    // Only the pickup and the backhoe set a flag here; for the others the flags stay as the last
    // choice left them.
    if (vehicle() == kPickup) RepairManager::Instance->isFifth = true;
    if (vehicle() == kBackhoe) isSix = true;
}

void WashingManager::ThirdIssue(Ref<Object> circle) {
    if (!chooseIssue(circle, 2)) return;
    RepairManager::Instance->isFifth = true;
    isSecond = isSix = false;
    if (vehicle() == kTractor) startWrench(WrenchTool2);
}

Routine WashingManager::colWait() {
    clearBar(StatusSlider);
    co_await seconds(3);
    // Closes the circles a second time because waitt6 may have opened them meanwhile. If a circle
    // is chosen one second after the scan ends, waitt6 opens them all at two seconds and this
    // closes them at four.
    setCirclesOpen(false);
    clearBar(StatusSlider);
}

}  // namespace tt
