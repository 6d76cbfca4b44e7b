#pragma once

#include "engine/scene/component.h"

namespace tt {

// A two-picture flip-book for tracks and mixer drums: while enabled, it alternates its object's sprite
// with that of the first child. It comes to rest on the child's.
class chain : public Behaviour {
private:
    void onEnable() override;
    Routine startChain();
    void showOwnPicture(bool own);
};

}  // namespace tt
