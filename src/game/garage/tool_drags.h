#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace tt {

// A wash tool that reports to nobody. Its name decides what it sounds like and where it goes when let go.
class ToolDrag : public Behaviour {
public:
    bool isDone = false;  // let go, away from where it was picked up

    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onFrame() override;

private:
    Ref<AudioSource> sound() const;

    Vec3 startPos{0};
};

// A sprinkler that slides along a rail over the vehicle.
class ToolDrag1 : public Behaviour {
public:
    bool isDone = false;                  // locked
    Ref<ParticleSystem> spongeParticles;  // optional; plays under it while it is held

    void describe(Schema& schema) override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;

private:
    Vec3 TempPos{0};  // its place on the rail
};

// Marks the working end of a tool, and does nothing.
class ToolCollider : public Behaviour {};

}  // namespace tt
