/*
 * Reads and writes the transforms of objects, and switches their visibility, animators and
 * particles. Most functions are a single step on the object passed in; the forms that take a
 * second object copy from it or measure against it. World and local values are kept apart: the
 * plain position calls use the world, while scale and the calls with Local in their name are
 * relative to the parent.
 */
#include "engine/input/input.h"
#include "engine/motion/animation.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"
#include "game/common/extension_methods.h"

namespace tt::ExtensionMethods {

// The game is flat, so the object keeps its own depth.
void getMousePosition(Object& obj) {
    obj.setPosition({input().pointerInWorld(), obj.position().z});
}

float getDistance(const Object& obj, const Object& targetObj) {
    // The cut to Vec2 drops the depth: objects 3 apart in x, 4 in y and 9 in z are 5 apart.
    return glm::length(Vec2(obj.position() - targetObj.position()));
}

bool CheckHit(const Object& obj, const Object& targetObj, float maxX, float maxY) {
    const Vec3 apart = glm::abs(obj.position() - targetObj.position());
    // Compares the two positions, not their outlines. The limits reach to either side and are
    // themselves outside: with maxX at 2, a gap of 1.9 hits and one of 2 does not.
    return apart.x < maxX && apart.y < maxY;
}

Vec3 GetScale(const Object& obj) {
    return obj.localScale();
}

Vec3 GetScale(const Objects& obj) {
    Vec3 sum(0);
    // This is no average: two objects at scale 1 give 2 on each axis, and an empty list gives 0.
    for (const Ref<Object>& each : obj) sum += each->localScale();
    return sum;
}

void SetScale(Object& obj, float scaleValue) {
    obj.setLocalScale(Vec3(scaleValue));
}

void SetScale(Object& obj, float scaleValueX, float scaleValueY, float scaleValueZ) {
    obj.setLocalScale({scaleValueX, scaleValueY, scaleValueZ});
}

void SetScale(Object& obj, const Object& targetObj) {
    // Local scales are copied, so under parents of different scale the two objects still differ in
    // size on the stage.
    obj.setLocalScale(targetObj.localScale());
}

void SetRotation(Object& obj, float rotValueX, float rotValueY, float rotValueZ) {
    obj.setRotation({rotValueX, rotValueY, rotValueZ});
}

void SetRotation(Object& obj, const Object& targetObj) {
    obj.setRotation(targetObj.rotation());
}

Vec3 GetPosition(const Object& obj) {
    return obj.position();
}

void SetPosition(Object& obj, Vec3 Pos) {
    obj.setPosition(Pos);
}

void SetPosition(Object& obj, float posX, float posY, float posZ) {
    obj.setPosition({posX, posY, posZ});
}

void SetPosition(Object& obj, const Object& targetObj) {
    obj.setPosition(targetObj.position());
}

void SetPositionAndVisible(Object& obj, Object& targetObj, bool visible) {
    SetPosition(obj, targetObj);
    obj.setShown(visible);
    // The target is enabled even if `visible` is false, and gets a Group if it has none.
    EnableDrag(targetObj, true);
}

void ObjectOffset(Object& obj, float x, float y) {
    obj.setPosition(obj.position() + Vec3(x, y, 0));
}

Vec3 GetLocalPosition(const Object& obj) {
    return obj.localPosition();
}

void SetLocalPosition(Object& obj, Vec3 Pos) {
    obj.setLocalPosition(Pos);
}

void SetLocalPosition(Object& obj, float posX, float posY, float posZ) {
    obj.setLocalPosition({posX, posY, posZ});
}

void SetLocalPosition(Object& obj, const Object& targetObj) {
    // The two objects land on the same spot only if their parents' transforms agree.
    obj.setLocalPosition(targetObj.localPosition());
}

void getObjectsFromGroup(Objects& obj, const Object& objGroup) {
    // The list is not resized: with 3 children and 5 entries, the last two keep what they held.
    for (int i = 0; i < objGroup.childCount(); ++i) obj[i] = objGroup.child(i);
}

void getObjectsFromGroup(const Object& obj, Objects& objArr) {
    getObjectsFromGroup(objArr, obj);
}

int Length(const Object& obj) {
    return obj.childCount();
}

bool NameCheck(const Object& obj) {
    return obj.number().has_value();
}

void Active(Object& obj, bool mode) {
    obj.setShown(mode);
}

void Active(const Objects& obj, bool mode) {
    for (const Ref<Object>& each : obj) {
        // Unlike the other list calls here, this one accepts empty references.
        if (each) each->setShown(mode);
    }
}

void Play(Object& obj, const std::string& StateName, bool Visible) {
    obj.setShown(Visible);
    // followFinger disables an item's Animator, so it is switched on again before the state is
    // played.
    EnableAnimation(obj, true);
    obj.get<Animator>().play(StateName);
}

void EnableAnimation(Object& obj, bool mode) {
    obj.get<Animator>().setEnabled(mode);
}

void EnableAnimation(const Objects& obj, bool mode) {
    for (const Ref<Object>& each : obj) EnableAnimation(*each, mode);
}

void PlayRewardParticle(const Object& obj) {
    // The scene needs an object of exactly this name, with a ParticleSystem. All calls share it,
    // so a second reward moves the same object to the new place.
    Object& reward = *world().named("Reward Particle");
    SetPosition(reward, obj);
    reward.get<ParticleSystem>().play();
}

}  // namespace tt::ExtensionMethods
