#pragma once

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "engine/ui/controls.h"

namespace tt {

// The truck puzzle: each loose part (an ItemsDrag) is welded onto its slot, and the whole truck drives off.
// A slot is named by its index. Its children are more of its picture, and the welding sparks.
class AssemblyManager : public Behaviour {
public:
    static inline Ref<AssemblyManager> Instance;

    int TruckNumber = 0;
    Objects ShaddedParts;  // the slots of the truck in play
    int PartCounter = 0;   // parts welded so far
    Ref<Object> TruckLook;

    // One entry for each truck number.
    Objects TruckLooks;      // the outline to be filled
    Objects AssembledTruck;  // its children are the pieces; its parent drives off
    Objects OriginalTrucks;  // all of that truck's puzzle

    Ref<ParticleSystem> PartEffect, FullScreenEffect;
    Ref<Object> Base, nextButton;
    Ref<Slider> StatusSlider;

    // A scene may set these, but nothing reads them.
    Ref<Scrollbar> sb;
    Ref<Object> RackParent, GearParent, Smoke, Spring, BlackLayer;
    Objects FullTrucks;
    float lerpTime = 0;
    int soapCounter = 0;

    void describe(Schema& schema) override;

    void HighLightPart(int index);
    void HidePart();
    void PartMatch(Ref<Object> part, Ref<Object> slot);
    void ClickNext1();     // the story step
    void LoadNextLevel();  // to the race
    void Home();
    void Shuffle(Ref<Object> rack);

    // No scene uses these at present.
    Routine BaseLower();
    Routine stopSound(Ref<AudioSource> audios);
    void startActivity233() {}  // does nothing
    Routine GearWait1();        // these two only wait
    Routine GearWait2() { return GearWait1(); }

private:
    static constexpr std::size_t kTrucks = 18;

    void onCreate() override;
    void hideOpenSlots();
    void bringToLife();
    Routine HideWait();
    Routine AssignSprite(Ref<Object> part, Ref<Object> slot);  // the weld
    Routine HideWelding(Ref<Object> slot);
    Routine TruckWait();

    std::array<Objects, kTrucks>
        slotSets_;  // "ShaddedParts1", "ShaddedParts2" and so on to "ShaddedParts18" in the scene
};

}  // namespace tt
