#pragma once

#include "game/activities/building_story.h"
#include "game/activities/finishing_touches.h"

namespace tt {

// Runs the scene "Bridge": eight steps, each with its own props, machine and button; then night and
// decoration.
class BridgeActivity : public BuildingStory, public FinishingTouches {
public:
    static inline Ref<BridgeActivity> Instance;

    Ref<Object> BigStone, SmallStone, BridgeHole;
    Objects BridgeParts;
    Sprite Rod;                      // what the hook carries once the stonework stands
    Ref<Object> CementLayer2, Pip3;  // the roadway and its pipe
    Ref<Object> Alldone;             // the button that ends the rolling

    BridgeActivity();
    void describe(Schema& schema) override;
    void onStart() override;
    void Home() override;

    // In the order of the steps.
    void AnimationComplete12() override;  // a rod
    void AnimationComplete8() override;   // the big stone breaks
    void AnimationComplete() override;    // a chip off the small one
    void AnimationComplete10() override;  // a dig
    void CemenetOn() override;
    void CemenetOff() override;
    void AttachBridgeParts();
    void CemenetOn2();
    void CemenetOff2();
    void AllDonefunctio();

private:
    enum Step { kDam, kBigStone, kSmallStone, kPit, kFooting, kParts, kRoadway, kRolling };

    void onCreate() override { Instance = this; }
    void roadSmoothed() override;

    void leave(Step step, float x, float time);
    void begin(Step step, Vec2 parking, float time);
    void beginPour(Step step, float time);
    void clearSite();

    Routine w7();  // the stone shrinks
    void startParts();
    Routine startLanter();  // brings the cement for the roadway
    void startParts2();
    Routine StartDayNight();

    Pour footing_{1.5f, 1.4f}, roadway_{1, 0.98f};
    bool nightHasCome_ = false;
};

}  // namespace tt
