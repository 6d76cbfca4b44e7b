#include "game/activities/under_way.h"

#include <cmath>

#include "engine/scene/schema.h"
#include "game/common/chain.h"

namespace tt {

void UnderWay::describe(Schema& schema) {
    FIELDS(track, shows);
}

void UnderWay::onAfterFrame() {
    constexpr float kStill = 1e-4f;  // units a frame
    const float x = object().position().x;
    const bool isMoving = std::abs(x - std::exchange(lastX_, x)) > kStill;

    if (track) track->get<chain>().setEnabled(isMoving);
    for (Ref<Object> extra : shows) extra->setShown(isMoving);
}

}  // namespace tt
