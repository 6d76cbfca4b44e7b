#pragma once

#include "engine/scene/object.h"

namespace tt {

// Follows the finger, and glides back to where it was picked up unless a controller has locked it.
class Draggable : public Behaviour {
public:
    bool isStop = false;  // locked: it stays where a controller puts it, but still hears touches
    bool isDone = false;  // gliding back
    Ref<Object> dragged;  // a companion that follows any finger

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

protected:
    Routine soundWattt();  // the roller sound's rest

    Vec3 startPos{0};
    bool isRollerSound = false;
};

// Puts the item under the finger, and stops the clips that would move it too.
void followFinger(Object& item);
// One frame of the way back; tells whether the item has arrived.
bool glideTowards(Object& item, Vec3 home);
// An item that is caught there on its way back keeps its old home, or it could never be reached again.
bool liesUnderButton(const Object& item);

// Takes an accepted item away from the finger: collider off, pulse hint off, locked.
void lockItem(Ref<Object> item);

}  // namespace tt
