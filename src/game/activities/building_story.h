#pragma once

#include "game/activities/activity_set.h"

namespace tt {

// What the plaza and the bridge have in common: they play activities as the steps of one long story, so
// none of them ends the level, and the camera stands still.
class BuildingStory : public ActivitySet {
public:
    Ref<Object> BrickHand, Plaza;  // shown when the bricks are down
    Ref<Object> CementLayer;       // grows while the pour button is held
    int counter3 = 0;              // digs

    BuildingStory();
    void describe(Schema& schema) override;

protected:
    Routine DiggingWait();  // the digger drives in
    Routine waitt();        // and out

private:
    void countConcreteDrop() override;
    Vec3 besideHole(const Object& hole) const override;
};

}  // namespace tt
