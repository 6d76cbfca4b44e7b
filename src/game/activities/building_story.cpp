#include "game/activities/building_story.h"

namespace tt {

BuildingStory::BuildingStory() {
    habits.houseHitSounds = false;
    habits.binStopsPulse = false;
    habits.binCounts = false;
    habits.scoopCounts = false;
    habits.bricksOfferButton = false;
}

void BuildingStory::describe(Schema& schema) {
    ActivitySet::describe(schema);
    FIELDS(BrickHand, Plaza, CementLayer);
}

void BuildingStory::countConcreteDrop() {
    if (counter < 4) ++counter;
}

Vec3 BuildingStory::besideHole(const Object& hole) const {
    return hole.localPosition() + Vec3(-2, 0.3f, 0);
}

Routine BuildingStory::DiggingWait() {
    co_await seconds(3);
    DropButtons[0]->show();
    counter = 0;
}

Routine BuildingStory::waitt() {
    co_await seconds(2);
    Trucks[0]->hide();
}

}  // namespace tt
