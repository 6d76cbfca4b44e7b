#pragma once

#include "engine/physics/collider.h"

namespace tt {

// Lays the Mesh on its object over a ground, so that the hills are written down only once.
class GroundCover : public Component {
public:
    Ref<GroundCollider> ground;

    void describe(Schema& schema) override;

private:
    void onCreate() override;
};

// Its children are the stretches of a track, in order from x = 0, and start hidden. It shows only the two
// nearest to the camera, so a frame costs the same however long the track is.
class Stretches : public Behaviour {
public:
    float length = 100;  // of each; more than the view is wide

    void describe(Schema& schema) override;
    void onAfterFrame() override;

private:
    std::optional<int> first_;
};

}  // namespace tt
