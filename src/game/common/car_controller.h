#pragma once

#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace tt {

// Drives a vehicle along its own x axis and turns its tyres. The flags are independent, and their moves
// add up. Level controllers also read its fields to animate the vehicle themselves.
class CarController : public Behaviour {
public:
    Ref<Object> smoke;                 // optional; shown on start
    float MinValue = 0, MaxValue = 0;  // the bounds of the world x while isRestricted
    float speed = 0.007f;              // units a frame of a held move
    Ref<Object> TyresParent;           // its children are the tyres
    Ref<Object> TyresParent2;          // optional; more tyres, which only a held forward move turns
    bool isRestricted = false;
    bool isAutoMove = false;
    bool isMoveForward = false;
    bool isMoveBackward = false;
    Ref<Object> Chain;                                  // optional; carries the track's flip-book
    Ref<ParticleSystem> HallParticles, HallParticles2;  // optional; play while driving forward

    void describe(Schema& schema) override;

    // A held move lasts from Forward or BackWard until ZeroVelocity.
    void Forward();
    void BackWard();
    void ZeroVelocity();

    // Drives by itself for `time` seconds, `step` units a frame.
    void AutoMove(bool forward, float step, float time);

    bool isDriving() const { return isMoveForward || isMoveBackward || isAutoMove; }
    void turnTyres(float distance);

    void onStart() override;
    void onFrame() override;
    // The garage routes these (car_contacts.cpp), for its race car.
    void onCollisionEnter(Ref<Object> other) override;
    void onTriggerEnter(Ref<Object> other) override;

private:
    Routine autoWait(float time);
    void drive(float distance);
    void runTrack(bool running);

    bool isForward = false;  // the auto move's direction
    float ExtraSpeed = 0;    // and its units a frame
};

}  // namespace tt
