/*
 * Turns the contacts of a Drag object into calls to the controllers by two tables, one for
 * contacts that begin and one for contacts that last. A row gives the scenes, what the object
 * itself must be, what it must touch, and the effect. Tags double as state: effects and handlers
 * retag objects and so decide which rows can match next. call passes the object itself first,
 * callWithOther the touched one, so the choice must fit the handler's parameters.
 */
#include "engine/physics/collider.h"
#include "game/common/routing.h"
#include "game/common/sound_banks.h"
#include "game/construction/drag.h"
#include "game/construction/manager.h"
#include "game/smalllevels/field/fieldwork.h"
#include "game/smalllevels/field/levels_managers.h"
#include "game/smalllevels/petrol/petrol_manager.h"

namespace tt {
namespace {

using namespace routing;

// Takes both objects, though it needs neither, so that it can stand in inOrder beside the
// handlers.
void bump(Ref<Object>, Ref<Object>) {
    sounds::play(&sounds::hitHurdle);
}

// Runs before mudTouch drives the truck up to the mud, so that the move cannot set off the same
// contact again.
void closeOther(Ref<Object>, Ref<Object> other) {
    other->get<BoxCollider>().disable();
}

// The rubs of "Level6" open only after its cement is poured.
template <auto Handler>
void oncePoured(Ref<Object> own, Ref<Object> other) {
    // A stay row repeats while the contact lasts, so a tool already in place starts to work once
    // isSecond is set.
    if (Manager::Instance->isSecond) call<Handler>(own, other);
}

// Child 0 carries the mark, so the patch itself keeps "brushRubTag" and goes on matching its rows.
void markPatch(Ref<Object>, Ref<Object> patch) {
    patch->child(0)->setTag("tracks");
}

void rollPatch(Ref<Object> drum, Ref<Object> patch) {
    // The drum leaves a patch alone until "RollerBody" has marked it through markPatch, but the
    // sound plays either way.
    if (patch->child(0)->tag() == "tracks") Manager::Instance->ApplyRoller(drum, patch);
    drum->get<Drag>().playRollerSound();
}

void endLevel(Ref<Object>, Ref<Object>) {
    Manager::Instance->LevelUp->show();
}

// The roller of "Level9" works only where cement has been poured.
void rollHeap(Ref<Object> own, Ref<Object> other) {
    // Unlike in rollPatch, an unmarked heap also keeps the roller silent.
    if (other->child(0)->tag() != "tracks") return;
    Manager::Instance->ApplyRoller2(own, other);
    own->get<Drag>().playRollerSound();
}

constexpr Scenes kNewRoads = in("Level10", "Level7");

// Some rows form a cycle. "belcha" touching "bella" runs mudTouch3, which tags it "food"; after
// that the row for "Body" accepts it, and mudTouch2 sets the tag to "9", so an empty shovel
// unloads nothing. In the same way ApplyItem retags a filled slot, which then no longer answers to
// "nail1" or "money". ofSameName ties a part to the slot that bears its name. The order inside
// inOrder counts: markPatch comes before RollerHit, and closeOther before mudTouch.
constexpr ContactRow kEnterRows[] = {
    {anywhere, tagged("color"), named("boxx"), call<&Manager::BinTouch3>},
    {in("DumpTruck", "DumpTruck2"), named("DumpBody"), named("end"), callWithOther<&Manager::CementEnd2>},
    {in("DumpTruck3"), named("DumpBody"), named("end"), callWithOther<&Manager::CementEnd3>},
    {in("PetrolFilling"), tagged("itemBag"), tagged("block").ofSameName(), call<&petrolManager::HoleTouch>},
    {in("tractorWorking"), named("tractorColl221"), tagged("9"), fieldwork::swallow},
    {in("tractorWorking"), named("tractorColl"), tagged("style"), fieldwork::flatten},
    {anywhere, tagged("itemBag"), tagged("binItem").ofSameName(), call<&Manager::ApplyTool>},
    {anywhere, tagged("nail2"), tagged("nail1").ofSameName(), call<&Manager::ApplyItem>},
    {anywhere, named("ExcavatorBody"), tagged("scissor"), callWithOther<&Manager::PlaceContainer>},
    {anywhere, tagged("nail4"), named("DumpTruck"), call<&Manager::BinItemTouch>},
    {anywhere, tagged("colorTag"), named("tractorColl"), call<&Manager::BinItemTouch2>},
    {anywhere, named("Body"), tagged("itemPic"), inOrder<bump, call<&Manager::HitHurdle>>},
    {anywhere, named("Body"), named("DumpHole"), inOrder<call<&Manager::HitHole>, bump>},
    {anywhere, named("ExcavatorBody"), tagged("brushRubTag"), inOrder<bump, call<&Manager::HitExcavator>>},
    {in("crane"), named("CraneBody"), tagged("brushRubTag"),
     inOrder<bump, callWithOther<&Manager::HitExcavator2>>},
    {in("RoadRoller"), named("RollerBody"), tagged("brushRubTag"),
     inOrder<markPatch, call<&Manager::RollerHit>>},
    {in("RoadRoller"), named("RollerBody"), named("EndOfLevel"), endLevel},
    {in("RoadRoller"), named("Roller2"), named("EndOfLevel"), endLevel},
    {in("CementTruck"), named("Body"), named("EndColl"), callWithOther<&Manager::StartCementWorking>},
    {in("CementTruck"), named("Body"), named("EndColl2"), callWithOther<&Manager::CementEnd>},
    {in("Level10"), named("ExcavatorBody"), tagged("binItem"), callWithOther<&Manager::DigCollider>},
    {in("Level10"), named("backBody"), tagged("soapBubble"), call<&Manager::StoneCollider>},
    {kNewRoads, named("MixerBody"), tagged("soapBubble2"), call<&Manager::CementCollider>},
    {kNewRoads, named("RollerBody"), tagged("scissor"), call<&Manager::RollerCollider>},
    {kNewRoads, named("paintTool"), tagged("9"), call<&Manager::PaintCollider>},
    {in("Level10", "Level6"), tagged("nail2"), tagged("money").ofSameName(), call<&Manager::ApplyItem>},
    {in("Level9"), named("AmbulanceBody"), tagged("binItem"), call<&Manager::peopleCollider>},
    {in("Level9"), named("MixerBody"), tagged("brushRubTag"), call<&Manager::MixerCollider>},
    {in("Level6", "Level7"), named("picker"), named("ExHand"), call<&Manager::ChangeTool>},
    {in("Level6"), named("ExcavatorBody"), tagged("brushRubTag"),
     inOrder<bump, callWithOther<&Manager::HitStone>>},
    {in("Level6"), named("ExcavatorBody"), tagged("binItem"),
     inOrder<bump, callWithOther<&Manager::DigCollider2>>},
    {in("Level6"), named("MixerBody121"), tagged("Finish"), call<&Manager::MixerCollider2>},
    {in("Level7"), tagged("handRub"), tagged("itemBasket"), call<&Manager::applyWire>},
    {in("Level7"), named("ExcavatorBody"), tagged("brushRubTag"),
     inOrder<bump, callWithOther<&Manager::HitStone2>>},
    {in("Level8"), named("backBody22"), tagged("binItem"), inOrder<bump, call<&Manager::DigCollider33>>},
    {anywhere, named("tractorCol"), tagged("mask"), fieldwork::cutWeed},
    {anywhere, named("tractorCol"), tagged("money"), fieldwork::breakClod},
    {anywhere, named("tractorCol"), named("insectCol"), fieldwork::rouseFirstSwarm},
    {anywhere, named("tractorCol"), named("insectCol2"), fieldwork::rouseSecondSwarm},
    {anywhere, named("tractorCol"), named("insectCol3"), fieldwork::driveOffLastSwarm},
    {anywhere, named("tractorCol"), tagged("style"), fieldwork::gather},
    {anywhere, named("Body"), named("mud"), inOrder<closeOther, call<&Manager::mudTouch>, bump>},
    {anywhere, named("belcha").andTagged("food"), named("Body"), call<&Manager::mudTouch2>},
    {anywhere, named("belcha"), named("bella"), call<&Manager::mudTouch3>},
    {anywhere, named("ExcavatorBody"), named("hole22"), inOrder<bump, call<&Manager::HitExcavator5>>},
    {anywhere, tagged("tracks"), tagged("dustD"), call<&LevelsManagers::flowerTouch>},
};

// Rubbing and rolling belong here because they need repeated calls while a tool moves over its
// target. "RollerBody" with "scissor" stands in both tables, so RollerCollider also runs at the
// first touch. The rub rows of "Level6" go through oncePoured, while "Level8" calls the same
// handlers directly.
constexpr ContactRow kStayRows[] = {
    {anywhere, named("ramba"), tagged("dustD"), call<&LevelsManagers::holeCollider>},
    {in("RoadRoller"), named("Roller2"), tagged("brushRubTag"), rollPatch},
    {kNewRoads, named("RollerBody"), tagged("scissor"), call<&Manager::RollerCollider>},
    {in("Level9"), named("Roller2"), tagged("brushRubTag"), rollHeap},
    {in("Level9", "Level8"), named("paint"), named("paintLayer"), call<&Manager::kandiCollider2>},
    {in("Level6"), named("Kandi"), named("KandiLayer"), oncePoured<&Manager::kandiCollider>},
    {in("Level6"), named("paint"), named("paintLayer"), oncePoured<&Manager::kandiCollider2>},
    {in("Level8"), named("Kandi2"), named("Bowl"), call<&Manager::kandiCollider3>},
    {in("Level8"), named("Kandi"), named("KandiLayer"), call<&Manager::kandiCollider>},
};

}  // namespace

// The owner of this component is the first of the pair, so a row written the other way round needs
// a Drag on the other object.
void Drag::onTriggerEnter(Ref<Object> other) {
    route(kEnterRows, object(), other);
}

void Drag::onTriggerStay(Ref<Object> other) {
    route(kStayRows, object(), other);
}

}  // namespace tt
