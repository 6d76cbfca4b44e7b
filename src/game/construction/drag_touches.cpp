/*
 * Turns presses and releases of a Drag object into calls to Manager and the driver selection, by
 * scene and by the object's name or tag. An effect that lasts while the object is held has a row
 * in both tables, and the release row undoes the press row. Targets meant for one tap go through
 * useUp and have no release row.
 */
#include "engine/physics/collider.h"
#include "game/common/routing.h"
#include "game/construction/drag.h"
#include "game/construction/manager.h"
#include "game/shell/selection.h"

namespace tt {
namespace {

using namespace routing;

// The collider opens when "nail4" is pressed and closes when it is released, so the contact row of
// "nail4" with "DumpTruck" is meant to match during a drag.
template <bool Open>
void setBedOpen(Ref<Object>, Ref<Object>) {
    Manager::Instance->DumpTruck->get<BoxCollider>().setEnabled(Open);
}

// Shared by both tables, so that a bag that can be pressed in a scene can also be let go there.
constexpr Scenes kCementSites = in("CementTruck", "Level6", "Level7", "Level8");

template <bool Shown>
void markFuelHole(Ref<Object>, Ref<Object>) {
    // Without an object tagged "block" in the scene, nothing happens.
    if (const Ref<Object> hole = world().tagged("block")) hole->child(0)->setShown(Shown);
}

// A tap target vanishes with its holder.
void hideHolder(Ref<Object> own, Ref<Object>) {
    own->parent()->hide();
}

// Hiding comes first, so the target is gone before the handler starts its sequence and a second
// tap cannot start it again. parkAt, or ExcavatorWait5 between two scoops, shows the holder again.
template <auto Handler>
constexpr Effect useUp = inOrder<hideHolder, call<Handler>>;

// The same tag can mean different work by scene: "nail3" runs CatchDust2 in "Crane1" but
// CatchDust5 in "BackhoiWorking".
constexpr TouchRow kTapRows[] = {
    {anywhere, tagged("nail4"), setBedOpen<true>},
    {anywhere, tagged("nail5"), call<&Manager::ShadowOn>},
    {kCementSites, named("CementBag"), call<&Manager::BagClick1>},
    {kCementSites, named("CementBag2"), call<&Manager::BagClick2>},
    {kCementSites, named("CementBag3"), call<&Manager::BagClick3>},
    {kCementSites, named("CementBag4"), call<&Manager::BagClick4>},
    {kCementSites, named("CementBag5"), call<&Manager::BagClick5>},
    {in("mudWorking", "mudWorking2", "mudWorking3", "BackhoiWorking"), tagged("block"),
     useUp<&Manager::CatchDust>},
    {in("mudWorking", "mudWorking2", "mudWorking3"), tagged("nail3"), useUp<&Manager::CatchDust2>},
    {in("BackhoiWorking"), tagged("nail3"), useUp<&Manager::CatchDust5>},
    {in("Crane1"), tagged("block"), useUp<&Manager::CatchDust3>},
    {in("Drill1", "Drill2"), tagged("block"), useUp<&Manager::CatchDust4>},
    {in("Crane1", "Drill1", "Drill2"), tagged("nail3"), useUp<&Manager::CatchDust2>},
    {in("crane"), tagged("block"), useUp<&Manager::CatchCar>},
    {in("Level10"), tagged("blockShadow"), useUp<&Manager::Dig>},
    {in("Level10", "Level6"), tagged("nail2"), call<&Manager::ShadowOn>},
    {in("Level9"), tagged("blockShadow"), useUp<&Manager::CatchPeople>},
    {in("Level9"), tagged("style"), useUp<&Manager::PutCement>},
    {in("Level6"), tagged("blockShadow"), useUp<&Manager::CatchStone>},
    {in("Level6"), tagged("GridItem"), useUp<&Manager::Dig2>},
    {in("Level6"), tagged("WaterBubble"), useUp<&Manager::pickDust>},
    {in("Level6"), tagged("dustD"), useUp<&Manager::PutCement2>},
    {in("Level6"), named("WaterTank22"), call<&Manager::WaterOn>},
    {in("Level7"), tagged("blockShadow"), useUp<&Manager::CatchStone2>},
    {in("Level8"), tagged("color"), useUp<&Manager::CatchStone5>},
    {in("DriverSelection"), tagged("Player"), call<&selection::SelectDriver>},
    {in("PetrolFilling"), tagged("itemBag"), markFuelHole<true>},
};

constexpr TouchRow kReleaseRows[] = {
    {in("PetrolFilling"), tagged("itemBag"), markFuelHole<false>},
    {anywhere, tagged("nail4"), setBedOpen<false>},
    {anywhere, tagged("nail5"), call<&Manager::ShadowOff>},
    {kCementSites, named("CementBag"), call<&Manager::BagUp>},
    {kCementSites, named("CementBag2"), call<&Manager::BagUp>},
    {kCementSites, named("CementBag3"), call<&Manager::BagUp>},
    {kCementSites, named("CementBag4"), call<&Manager::BagUp>},
    {kCementSites, named("CementBag5"), call<&Manager::BagUp>},
    {in("Level10", "Level6"), tagged("nail2"), call<&Manager::ShadowOff>},
    {in("Level6"), named("WaterTank22"), call<&Manager::WaterOff>},
};

}  // namespace

void Drag::onPress() {
    // The base class handles the touch first, before an effect can hide the holder.
    Draggable::onPress();
    route(kTapRows, object());
}

void Drag::onRelease() {
    Draggable::onRelease();
    route(kReleaseRows, object());
}

}  // namespace tt
