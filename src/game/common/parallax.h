#pragma once

#include "engine/scene/object.h"

namespace tt {

// Slides a layer of scenery along with the camera, so that it seems far away.
class Parallax : public Behaviour {
public:
    float follow = 0;  // the share of the camera's motion: 0 for the roadside, 1 for the sun
    float rise = 0;    // the same for its motion up and down
    float drift = 0;   // its own speed, in its parent's units a second
    float period = 0;  // if the layer repeats this often, it is kept within half of that of the camera

    void describe(Schema& schema) override;
    void onAfterFrame() override;

protected:
    void onCreate() override;

private:
    Vec2 home_{0};  // its place while the camera is over its parent
};

}  // namespace tt
