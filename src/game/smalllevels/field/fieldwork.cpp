/*
 * Gives the effects of a machine touching something in the field. Things are drawn into the
 * machine, hidden at once, or hidden behind a burst of the machine's particles. The nest effects
 * also stop the drive through Manager and show or hide a swarm.
 */
#include "game/smalllevels/field/fieldwork.h"

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "game/construction/manager.h"

namespace tt::fieldwork {
namespace {

constexpr int kLeaves = 0, kCrumbs = 1;           // children of the machine
constexpr int kFirstSwarm = 0, kSecondSwarm = 1;  // entries of Manager's OriginalItems

// The target is the machine's position at the moment of contact, and the thing shrinks to nothing
// on its way there.
void pullIn(Ref<Object> machine, Ref<Object> thing, float time) {
    tween::moveTo(thing, machine->position(), time, {.space = Space::World});
    tween::scaleTo(thing, Vec3(0), time);
}

// The burst belongs to the machine, so hiding the thing does not cut it short.
void scatter(Ref<Object> thing, Ref<Object> burst) {
    burst->get<ParticleSystem>().play();
    thing->hide();
}

void stopAtNest(Ref<Object> nest, int swarm, bool flying) {
    nest->hide();
    Manager::Instance->OriginalItems[swarm]->setShown(flying);
    Manager::Instance->zeroVelocity();
}

}  // namespace

void swallow(Ref<Object> machine, Ref<Object> thing) {
    pullIn(machine, thing, 0.5f);
}

void flatten(Ref<Object>, Ref<Object> thing) {
    thing->hide();
}

void gather(Ref<Object> machine, Ref<Object> thing) {
    // The collider goes first, so the thing makes no further contact during its one-second flight.
    thing->get<BoxCollider>().disable();
    pullIn(machine, thing, 1);
}

void cutWeed(Ref<Object> machine, Ref<Object> weed) {
    scatter(weed, machine->child(kLeaves));
}

void breakClod(Ref<Object> machine, Ref<Object> clod) {
    scatter(clod, machine->child(kCrumbs));
}

void rouseFirstSwarm(Ref<Object>, Ref<Object> nest) {
    stopAtNest(nest, kFirstSwarm, true);
}

void rouseSecondSwarm(Ref<Object>, Ref<Object> nest) {
    stopAtNest(nest, kSecondSwarm, true);
}

void driveOffLastSwarm(Ref<Object>, Ref<Object> nest) {
    stopAtNest(nest, kSecondSwarm, false);
    Manager& manager = *Manager::Instance;
    manager.celebrateAt(manager.CurrentTruck);
    manager.LevelUp->show();
}

}  // namespace tt::fieldwork
