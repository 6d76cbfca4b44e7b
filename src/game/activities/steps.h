#pragma once

#include "engine/motion/tween.h"

// The small things that the activity levels' steps do over and over.
namespace tt::steps {

void move(Ref<Object> object, Vec2 to, float time);     // evenly, to a local position
void bringIn(Ref<Object> object, Vec2 to, float time);  // shows it first
void grow(Ref<Object> object, Vec3 amount);             // by a tween of one second
void growAtOnce(Ref<Object> object, Vec3 amount);
void jolt(Ref<Object> object);
void hop(Ref<Object> object, float height);

void openBox(Ref<Object> object);  // its box collider
void closeBox(Ref<Object> object);
void reveal(Ref<Object> object);  // its sprite renderer
void pulse(Ref<Object> object);
void setPouring(Ref<Object> pipe, bool pouring);  // child 0 is the stream, child 1 spins

void chime();  // the completion sound
void praise();
void hushEngine();

}  // namespace tt::steps
