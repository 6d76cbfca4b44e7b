#pragma once

#include "engine/render/particle_system.h"
#include "engine/ui/controls.h"

namespace tt {

// Runs the petrol station: a truck drives in, gets the nozzle, is filled up and drives off.
class petrolManager : public Behaviour {
public:
    static inline Ref<petrolManager> Instance;

    Objects Trucks;  // by "PetrolNumber"
    Ref<Object> currentTruck;
    Ref<Object> PetButton;  // the pump button
    Ref<Object> effect;     // the burst at the fuel hole
    Ref<Slider> StatusSlider;
    Ref<ParticleSystem> fullScreenEffect;
    bool isPump = false;
    Ref<Object> pump;

    void describe(Schema& schema) override;
    void onStart() override;
    void onFrame() override;

    void HoleTouch(Ref<Object> obj, Ref<Object> collision);
    void PumpIn();
    void PumpOut();
    void truckOUt();
    void Home();

private:
    void onCreate() override;
    Objects tyres() const;
    Routine TruckWait();
    Routine HoleWait(Ref<Object> obj, Ref<Object> collision);  // follows a truck that was still rolling
    Routine outWait();
};

}  // namespace tt
