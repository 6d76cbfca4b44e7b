#include "game/common/follower.h"

#include "engine/scene/schema.h"

namespace tt {

void Follower::describe(Schema& schema) {
    FIELDS(target, lead);
}

void Follower::onAfterFrame() {
    Vec3 at = object().position();
    at.x = target->position().x + lead;
    object().setPosition(at);
}

}  // namespace tt
