/*
 * Ties presses and releases of named garage objects to what they do. Drag2 hands its own object to
 * route together with one of two tables, and the row naming that object supplies the action. Tools
 * that work while held have a row in both tables, so letting go undoes the press; the three
 * circles and the lid act on the press alone.
 */
#include "game/common/routing.h"
#include "game/common/small_behaviours.h"
#include "game/garage/drag2.h"
#include "game/garage/job_parts.h"
#include "game/garage/repair_manager.h"
#include "game/garage/washing_manager.h"
#include "game/smalllevels/field/levels_managers.h"

namespace tt {
namespace {

using namespace garage;
using namespace routing;

template <bool On>
void setBlowing(Ref<Object> blower, Ref<Object>) {
    // Shows or hides the whole child, whereas setFan leaves its child in view and just stops the
    // turning.
    blower->child(1)->setShown(On);
}

template <bool On>
void setFan(Ref<Object> blower, Ref<Object>) {
    blower->child(1)->get<Rotate>().setEnabled(On);
}

// Named arrays are needed because a string literal can't be a template argument, and setHintPair
// takes the group's name as one.
constexpr char kDents[] = "Dent", kTyreMud[] = "TyreDust", kJobDust[] = "TyreDust (1)";

// Marks a group's two patches while their tool is held. The group may be gone by the time it is let go.
template <const char* Group, bool On>
void setHintPair(Ref<Object>, Ref<Object>) {
    const Ref<Object> patches = world().named(Group);
    if (!patches) return;
    for (const int patch : {0, 1}) patches->child(patch)->child(0)->setShown(On);
}

// Closing the collider first keeps a second press from repeating the move. The jug brought in here
// is the one shinerCollider2 parks once the pouring is done.
void takeCapOff(Ref<Object> cap, Ref<Object>) {
    const Ref<Object> job = washing().EngineWorking;
    closeCollider(cap);
    slideInWorld(cap, {20, 0});
    slideInWorld(job->child(kEngineJug), {5.37f, -0.97f});
    job->child(kEngineFiller)->show();
    cap->child(0)->hide();
}

constexpr TouchRow kPressRows[] = {
    {anywhere, named("switch22"), call<&WashingManager::Switchon>},
    {anywhere, named("circle2"), call<&WashingManager::SecondIssue>},
    {anywhere, named("circle1"), call<&WashingManager::FirstIssue>},
    {anywhere, named("circle3"), call<&WashingManager::ThirdIssue>},
    {anywhere, named("blor"), setBlowing<true>},
    {anywhere, named("TyreBrush22"), inOrder<setFan<true>, setHintPair<kJobDust, true>>},
    {anywhere, named("BrushTool"), setHintPair<kDents, true>},
    {anywhere, named("AirFillWorking"), call<&RepairManager::startPump>},
    {anywhere, named("lidd"), takeCapOff},
    {anywhere, named("TyreBrush"), setHintPair<kTyreMud, true>},
    {anywhere, named("cornn"), call<&LevelsManagers::CrushOn>},
};

// A tool given a held action above needs its opposite here, or it would go on working after the
// finger lifts.
constexpr TouchRow kReleaseRows[] = {
    {anywhere, named("BrushTool"), setHintPair<kDents, false>},
    {anywhere, named("switch22"), call<&WashingManager::Switchoff>},
    {anywhere, named("AirFillWorking"), call<&RepairManager::stopPump>},
    {anywhere, named("blor"), setBlowing<false>},
    {anywhere, named("TyreBrush22"), inOrder<setFan<false>, setHintPair<kJobDust, false>>},
    {anywhere, named("TyreBrush"), setHintPair<kTyreMud, false>},
    {anywhere, named("cornn"), call<&LevelsManagers::CrushOff>},
};

}  // namespace

void Drag2::routePress() {
    route(kPressRows, object());
}

void Drag2::routeRelease() {
    route(kReleaseRows, object());
}

}  // namespace tt
