// What the garage's race car runs into. Other vehicles report nothing.
#include "engine/core/log.h"
#include "game/common/car_controller.h"
#include "game/common/routing.h"
#include "game/garage/washing_manager.h"

namespace tt {
namespace {

using namespace routing;

// Takes the handler's two arguments but ignores them, and always levels the manager's current car,
// whichever object reported the contact.
void straighten(Ref<Object>, Ref<Object>) {
    WashingManager::Instance->CurrentCar->setLocalRotation(Vec3(0));
}

void logShelf(Ref<Object>, Ref<Object>) {
    debugLog("s1");
}

constexpr Who kRaceCar = tagged("money");
constexpr ContactRow kRamp{anywhere, kRaceCar, named("ramp2"), callWithOther<&WashingManager::RampCollider>};
constexpr ContactRow kFinish{anywhere, kRaceCar, named("finish"),
                             callWithOther<&WashingManager::FinishCollider>};

// For solid contacts. The ramp and the finish are shared with the trigger table below, so they
// work with either kind of collider, while hurdles count only here.
constexpr ContactRow kCollisionRows[] = {
    {anywhere, kRaceCar, tagged("9"), callWithOther<&WashingManager::HurdleCollider>},
    kRamp,
    kFinish,
    {anywhere, kRaceCar, tagged("shelfItem"), inOrder<straighten, logShelf>},
};

// For triggers. A shelf item straightens the car as in a collision, but without the log line.
constexpr ContactRow kEnterRows[] = {
    {anywhere, kRaceCar, tagged("shelfItem"), straighten},
    kRamp,
    kFinish,
};

}  // namespace

void CarController::onCollisionEnter(Ref<Object> other) {
    route(kCollisionRows, object(), other);
}

void CarController::onTriggerEnter(Ref<Object> other) {
    route(kEnterRows, object(), other);
}

}  // namespace tt
