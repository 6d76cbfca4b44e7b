#pragma once

#include "engine/motion/tween.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/controls.h"
#include "game/common/draggable.h"
#include "game/common/sound_banks.h"
#include "game/common/story.h"

// The small moves that the steps of both garage controllers are made of.
namespace tt::garage {

using namespace story::vehicle;

inline int vehicle() {
    return story::TruckNumber.get();
}

// The number that the name of the pressed button spells.
int pressedNumber();

void slide(Ref<Object> object, Vec2 to, float time = 0.5f);
void slideInWorld(Ref<Object> object, Vec2 to, float time = 0.5f);
void bounce(Ref<Object> object, Vec2 to);

void openCollider(Ref<Object> object);
void closeCollider(Ref<Object> object);

// Hands a tool to the child where it is, or shows it and slides it in first.
void offerTool(Ref<Object> tool);
void bringTool(Ref<Object> tool, Vec2 to);
// Takes a tool from the child and slides it away.
void parkTool(Ref<Object> tool, Vec2 to, float time = 0.5f);

// A wrench's child 0 is its hint.
void startWrench(Ref<Object> wrench);
void putWrenchOn(Ref<Object> wrench, Ref<Object> nut);

void playAt(Ref<ParticleSystem> effect, Vec3 position);

inline constexpr float kFullBar = 0.97f;

// Shows the bar and adds to it; true once it is full.
bool fillBar(Ref<Slider> bar, float step);
void hideBar(Ref<Slider> bar);
void clearBar(Ref<Slider> bar);  // empty and hidden

}  // namespace tt::garage
