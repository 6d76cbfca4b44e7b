#pragma once

#include "engine/audio/audio_source.h"

namespace tt {

// Holds a scene's audio sources by name. Where the scene must have the bank, reach into it:
//     sounds::Instance->CompletionSound->play();
// Where it may lack the bank or the source, these do nothing:
//     sounds::play(&sounds::PickSound);
template <class Bank>
class SoundBank : public Component {
public:
    using Source = Ref<AudioSource> Bank::*;

    static inline Ref<Bank> Instance;

    static void play(Source source) { tell(source, &AudioSource::play); }
    static void playIfSilent(Source source) { tell(source, &AudioSource::playIfSilent); }
    static void stop(Source source) { tell(source, &AudioSource::stop); }

private:
    void onCreate() override { Instance = static_cast<Bank*>(this); }

    static void tell(Source source, void (AudioSource::*action)()) {
        if (!Instance) return;
        if (AudioSource* present = ((*Instance).*source).orNull()) (present->*action)();
    }
};

// The bank of the construction, activity and tractor scenes.
class sounds : public SoundBank<sounds> {
public:
    Ref<AudioSource> RaceSound;  // the engine
    Ref<AudioSource> CompletionSound;
    List<Ref<AudioSource>> SpeakingSounds;
    Ref<AudioSource> LiquadeSund;  // cement or water pouring
    Ref<AudioSource> RubSound, PickSound, DrillSound, HouseHitSound, HitSound, DiggingSound;
    Ref<AudioSource> MachineSound;  // the cement mixer
    Ref<AudioSource> hitHurdle;
    Ref<AudioSource> pouringsound;  // a bag being emptied
    Ref<AudioSource> RollerSound;   // the corn crusher

    void describe(Schema& schema) override;

    // Says one of the voice lines, if there are any.
    void Speak();
};

// The bank of the garage, the petrol station and the truck assembly.
class SoundManager : public SoundBank<SoundManager> {
public:
    Ref<AudioSource> PickSound, spraySound, SoapSound, RollerSound, CleaningSound, BlowerSound, DropSound,
        ToolDoneSound, XraySound, CompletionSound, LiquadSound, wrenchSound, AirSound, HitSound;
    Ref<AudioSource> carSound;  // the engine

    // No level plays these.
    Ref<AudioSource> AssembledSound, TruckStart, DetectSound, PaintgSound, PlaceSound, airfillSound,
        baseupsound, nutsound, DoneSound, CarSound;

    void describe(Schema& schema) override;
};

// A spare bank, which no level uses.
class SoundManager23 : public SoundBank<SoundManager23> {
public:
    Ref<AudioSource> LiquadSound, DoorSound, OvenSound, ApplySound, CreamSound, LeaveSound, EatingSound,
        SpeakingSound, OopsSound, ExplosionSound, TouchSound, OvenDoneSpeakSOund, mixSpeakSound,
        blastSpeakSOund, shapesSpeakSOund, startSOund, doneSpeakSound, cakeEatSpeaksSound,
        cakeEatSpeaksSound2;
    List<Sound> SpeakingSoundClips;

    void describe(Schema& schema) override;

    // Plays one of the clips, if there are any, through SpeakingSound.
    void RandomSpeakingSound();
};

}  // namespace tt
