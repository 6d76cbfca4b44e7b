#pragma once

#include "game/activities/building_story.h"

namespace tt {

namespace plaza {

// The entries of Activities.
enum Step { kOldHouse, kSite, kPit, kHoles, kDelivery, kMixer, kSteel, kCement };
// The entries of Trucks and DropButtons.
enum Machine { kDigger, kDrill, kBrickTruck };

}  // namespace plaza

// Runs the machines' steps of the scene "Plaza", in turns with PlazaManager: rubble, pit, holes, and for
// each floor the bricks, the steel and the cement.
class ActivityManager : public BuildingStory {
public:
    static inline Ref<ActivityManager> Instance;

    ActivityManager();
    void onStart() override;

    void AnimationComplete10() override;
    void AnimationComplete8() override;
    void AnimationComplete12() override;
    void CemenetOn() override;
    void CemenetOff() override;

private:
    void onCreate() override { Instance = this; }

    void onRubbleStowed() override;
    void startDigging() override;
    void onBrickTruckSent() override;
    void onBricksTipped() override { cheer(); }
    void roofPoured();

    Pour roof_{1, 0.98f};
};

}  // namespace tt
