/*
 * Names the fields of three sound banks to the schema and picks voice lines at random for two of
 * them. In the first bank each line is an audio source of its own. In the last one the lines are
 * clips, which take turns on a single source.
 */
#include "game/common/sound_banks.h"

#include "engine/core/dice.h"
#include "engine/scene/schema.h"

namespace tt {

void sounds::describe(Schema& schema) {
    FIELDS(RaceSound, CompletionSound, SpeakingSounds, LiquadeSund, RubSound, PickSound, DrillSound,
           HouseHitSound, HitSound, DiggingSound, MachineSound, hitHurdle, pouringsound, RollerSound);
    HANDLERS(Speak);
}

// The picked entry is played without the test for a missing source that SoundBank::play makes, so
// the list must hold no unset entries.
void sounds::Speak() {
    if (!SpeakingSounds.empty()) SpeakingSounds[dice().whole(0, SpeakingSounds.size())]->play();
}

void SoundManager::describe(Schema& schema) {
    FIELDS(PickSound, AssembledSound, TruckStart, spraySound, SoapSound, DetectSound, RollerSound, carSound,
           CleaningSound, PaintgSound, PlaceSound, airfillSound, baseupsound, nutsound, DoneSound,
           BlowerSound, CarSound, DropSound, ToolDoneSound, XraySound, CompletionSound, LiquadSound,
           wrenchSound, AirSound, HitSound);
}

void SoundManager23::describe(Schema& schema) {
    FIELDS(LiquadSound, DoorSound, OvenSound, ApplySound, CreamSound, LeaveSound, EatingSound, SpeakingSound,
           OopsSound, ExplosionSound, TouchSound, OvenDoneSpeakSOund, mixSpeakSound, blastSpeakSOund,
           shapesSpeakSOund, startSOund, doneSpeakSound, cakeEatSpeaksSound, cakeEatSpeaksSound2,
           SpeakingSoundClips);
    HANDLERS(RandomSpeakingSound);
}

void SoundManager23::RandomSpeakingSound() {
    if (SpeakingSoundClips.empty()) return;
    // The clip is swapped before play(), or the previous line would be heard again. SpeakingSound
    // has to be set wherever the list has clips.
    SpeakingSound->clip = SpeakingSoundClips[dice().whole(0, SpeakingSoundClips.size())];
    SpeakingSound->play();
}

}  // namespace tt
