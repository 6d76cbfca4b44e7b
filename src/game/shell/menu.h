#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/sprite.h"

namespace tt {

// What the title and the hub share: music with a switch.
class Menu : public Behaviour {
public:
    bool isSound = false;  // whether the next press turns the music on
    Sprite SoundOn, SoundOff;
    Ref<AudioSource> bgSound;

    void describe(Schema& schema) override;
    void SoundSwitch();
};

}  // namespace tt
