#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"

namespace tt {

// How the plaza and the bridge both end: nights pass while the cement sets, the child decorates what was
// built, and the level-up panel comes. A controller mixes this in.
class FinishingTouches {
public:
    Ref<Object> NightLayer;
    Ref<ParticleSystem> ApplyEffect;  // the sparkle where something was put
    Ref<Object> DecoGrid;             // the menu; each of its buttons is named by its grid's index
    Objects Grids;
    Ref<SpriteRenderer> deco1Obect, deco2Obect, deco3Obect, deco4Obect;  // the places
    Ref<Object> LevelDone;                                               // the button that ends it
    Ref<Object> LevelUpPop;

    void SelectDeco();
    void changeDeco1() { decorate(*deco1Obect); }
    void changeDeco2() { decorate(*deco2Obect); }
    void changeDeco3() { decorate(*deco3Obect); }
    void changeDeco4() { decorate(*deco4Obect); }
    void LevelUPFunction();
    void washing();  // on to the truck assembly

protected:
    static constexpr float kNightsSeconds = 7;

    void describeFinish(Schema& schema);
    // Four nights of a second each; the last is still there after kNightsSeconds, for the caller to end.
    Routine passNights();

private:
    void decorate(SpriteRenderer& place);
};

}  // namespace tt
