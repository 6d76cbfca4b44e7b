#pragma once

#include "game/activities/activity_set.h"

namespace tt {

// Runs the scene "BackLifter": one of the twenty activities, chosen by the stored "ActivityNumber".
class WorkingLevelManager : public ActivitySet {
public:
    static inline Ref<WorkingLevelManager> Instance;

    Ref<Object> LevelUp;

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

    void zeroVelocity() override;
    void StarAnim() override;
    void StopAnim() override;
    void CemenetOn() override;
    void GrassCollider();  // a tuft is cut
    void LevelUpFunction();

private:
    void complete() override { LevelUpFunction(); }
    void onDrive() override;
    void turnDrum(bool turning);
    bool isDrilling() const;
    Routine w23();  // the last pour runs on
};

}  // namespace tt
