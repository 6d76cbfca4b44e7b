#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/motion/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace tt {

// The six gift boxes: a vehicle drives up, a box drops beside it, and a tap opens it on dancing coins.
class GirlsCarManager : public Behaviour {
public:
    static inline Ref<GirlsCarManager> Instance;

    Ref<Animator> GirlsCarAnimator;  // on the vehicle
    Ref<Object> BoxPos;              // where the box lands
    Ref<Object> Box;
    Ref<Object> PingPongHand;
    Ref<Object> ZoomPopUp;
    Objects Coins;        // only those tagged "coin" dance
    int tempInt = 0;      // the coin that is dancing
    bool isDone = false;  // all but one of the coins are caught
    Ref<AudioSource> coinsSound;
    Ref<ParticleSystem> BoxParticles;
    int CoinsCounter = 0;  // catches so far
    Ref<Object> Shutter;
    Ref<ParticleSystem> FullScreenEffect;
    float exampleInt = 0;  // the camera's size before the zoom
    Objects part1Items, part2Items;
    Ref<Object> Canvas;
    Ref<Object> CarMask;  // covers the vehicle once it is in the garage
    Ref<AudioSource> donesond, carSound;

    void describe(Schema& schema) override;
    void onStart() override;

    void ClickOnBox();
    void Home();
    void Next(const std::string& LevelName);

    // The basket catches an item, and the sixth starts the finale. No scene delivers this contact: they
    // leave by Next.
    void BaskitTouch(Ref<Object> item, Ref<Object> collision);
    void tweenOnUpdateCallBack1(float newValue);

private:
    Routine ShowBox();
    Routine AnimateCoins();
    bool anyCoinDances() const;

    Routine HideItem1(Ref<Object> temp, Ref<Object> item);
    Routine finale();
    void driveIn();
    Routine GoIn();
    void clearDoorway();
};

}  // namespace tt
