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

    // These work on the plaza controller's props, and do nothing in a scene without one.
    void PickCar() override;  // lifts a piece of rubble
    Routine w8();             // brings the brick truck

    void Drop4() override;

protected:
    // A layer of cement that spreads for as long as its button is held.
    class Pour {
    public:
        Pour(float fullScale, float enough) : fullScale_(fullScale), enough_(enough) {}

        // Each tells whether the layer has now been found full; one press finds that only once.
        bool open(Ref<Object> pipe, Ref<Object> layer);
        bool close(Ref<Object> pipe, Ref<Object> layer);

    private:
        float fullScale_, enough_;
        bool isOpen_ = false;
    };

    // Where the plaza makes more of a moment than the bridge does.
    virtual void onRubbleStowed() {}
    virtual void onBrickTruckSent() {}
    virtual void onBricksTipped() {}
    virtual void startDigging();

    bool countDig();  // whether it was the last
    bool countRod();
    void cheer();  // the burst where it stands, with the chime

    Routine waitt();  // the digger drives out

private:
    void countConcreteDrop() override;
    Vec3 besideHole(const Object& hole) const override;

    Routine AnimWait();     // one lift
    Routine DiggingWait();  // the digger drives in
    Routine w4();           // tips the bricks

    bool isLifting_ = false;
    int piecesLifted_ = 0;
};

}  // namespace tt
