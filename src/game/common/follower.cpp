/*
 * Each frame it sets x from the target plus lead, keeping y and z.
 */
#include "game/common/follower.h"

#include "engine/scene/schema.h"

namespace tt {

void Follower::describe(Schema& schema) {
    FIELDS(target, lead, pace, onwardOnly, carried);
}

void Follower::onAfterFrame() {
    Object& moved = carried ? *carried : object();
    const Vec3 at = moved.position();
    // target must be set; only carried may be absent.
    const Vec3 level{target->position().x + lead, at.y, at.z};
    if (onwardOnly && level.x < at.x) return;
    moved.setPosition(pace > 0 ? moveTowards(at, level, pace) : level);
}

}  // namespace tt
