#pragma once

#include "engine/scene/object.h"

namespace tt {

// The world is not drawn to be seen from very near. This keeps a picture of its own, made for the usual
// view, over the whole stage, and dissolves its Group in as the camera closes: its background first, and
// then, over that, the Group of `front`, so that the world never shows through the things in the picture.
class CloseUp : public Behaviour {
public:
    Objects covers;  // hidden while it is solid, to save drawing them
    Ref<Object> front;

    void describe(Schema& schema) override;
    void onAfterFrame() override;
};

}  // namespace tt
