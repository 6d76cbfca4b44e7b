/*
 * Enters the shared behaviours into the registry that is passed in, each under a string equal to
 * its class name. registerCommon has to run before anything looks those names up.
 */
#include "engine/scene/registry.h"
#include "game/common/car_controller.h"
#include "game/common/chain.h"
#include "game/common/follower.h"
#include "game/common/hint.h"
#include "game/common/parallax.h"
#include "game/common/pulse_hint.h"
#include "game/common/small_behaviours.h"
#include "game/common/sound_banks.h"
#include "game/common/stagehand.h"
#include "game/common/tween_behaviours.h"
#include "game/game.h"

namespace tt {

// The strings are separate from the types, so renaming a class does not rename its entry, and
// whatever refers to the old string depends on it staying. A new entry also needs the header that
// declares its class.
void registerCommon(Registry& registry) {
    registry.add<AutoResolution>("AutoResolution");
    registry.add<Breathing>("Breathing");
    registry.add<CarController>("CarController");
    registry.add<chain>("chain");
    registry.add<EyeClose>("EyeClose");
    registry.add<EyeMovement>("EyeMovement");
    registry.add<Follower>("Follower");
    registry.add<HeartBeatAnimationEffect>("HeartBeatAnimationEffect");
    registry.add<Hint>("Hint");
    registry.add<MoveHelperGen>("MoveHelperGen");
    registry.add<MoveHelperGenZ>("MoveHelperGenZ");
    registry.add<OnOff>("OnOff");
    registry.add<Parallax>("Parallax");
    registry.add<Rolling>("Rolling");
    registry.add<Rotate>("Rotate");
    registry.add<Rotate2>("Rotate2");
    registry.add<RotateHelper>("RotateHelper");
    registry.add<ScaleHelper2>("ScaleHelper2");
    registry.add<SoundManager>("SoundManager");
    registry.add<SoundManager23>("SoundManager23");
    registry.add<sounds>("sounds");
    registry.add<Stagehand>("Stagehand");
    registry.add<vibration>("vibration");
}

}  // namespace tt
