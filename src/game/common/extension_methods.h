#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/motion/ease.h"
#include "engine/render/sprite.h"
#include "engine/scene/object.h"

// One-call operations for scene code, each acting on its first argument. Times are in seconds, and
// positions are in the world unless the name says local.
namespace tt::ExtensionMethods {

// ---- Tweens (extension_tweens.cpp)

// The handler to call when a tween ends, if any: {script, "Arrived"} or {script, "Arrived", 3}.
struct Completion {
    Ref<Object> ScriptRef = {};
    std::string onComplete = {};
    std::optional<int> paramInt = {};
};

// These show `obj` and move it from the one object to the other.
void moveTo(Object& obj, const Object& startPosObj, const Object& endPosObj, float time,
            Completion then = {});
void moveToEffect(Object& obj, const Object& startPosObj, const Object& endPosObj, Ease easeType, float time,
                  Completion then = {});
void moveToLoop(Object& obj, const Object& startPosObj, const Object& endPosObj, float time);  // to and fro
void arrowhandAnim(Object& obj, const Object& startPosObj, const Object& endPosObj, float time);  // on repeat

// These leave a hidden `obj` hidden.
void moveTo(Object& obj, const Object& startPosObj, Vec3 Position, float time, Completion then = {});
void moveTo(Object& obj, const Object& startPosObj, float addX, float addY, float time);
void resetObjPos(Object& obj, Vec3 Position, bool HideAfterAnim);

// These show `obj` and bring it back to where it stood: from `startPosObj`, and from `endPosObj`.
void moveFromEffect(Object& obj, const Object& startPosObj, Ease easeType, float time, Completion then = {});
void moveToEffectHome(Object& obj, const Object& startPosObj, const Object& endPosObj, Ease easeType,
                      float time, Completion then);

void RotateTo(Object& obj, const Object& startRotation, const Object& endRotation, float time,
              Completion then = {});
void RotateToZ(Object& obj, const Object& startRotation, float endRotation, float time);

void scaleTo(Object& obj, float x, float y, float z, float time, Completion then = {});
void scaleToLoop(Object& obj, float x, float y, float z, float time);
void popUp(Object& obj, float StartScale, float endScale, float time, Completion then = {});
void DreamShow(Object& obj);  // grows from nothing to its x scale
void DreamHide(Object& obj);  // shrinks to nothing, but stays shown

// Calls the handler `onUpdate` of `ScriptRef` with the value, every frame.
void ValueUpdate(Object& obj, float fromValue, float toValue, float time, Ref<Object> ScriptRef,
                 std::string onUpdate, std::string onComplete = {});

void HideHand(Object& obj);  // and stops its tweens

// ---- Interface (extension_interface.cpp)

void HAdHideAndSetDefaultPos(Object& obj);
void HAdHideAndSetPos(Object& obj, Vec2 pos);

// These add a Group where there is none.
void EnableDrag(Object& obj, bool mode);
void EnableDrag(const Objects& obj, bool mode);
void VisibleObj(Object& obj, bool mode);  // also sets whether it ignores its parents' groups
void VisibleObj(const Objects& obj, bool mode);

// The alpha of the Group, which must be there.
float getAlpha(const Object& obj);
float getAlpha(const Objects& obj);  // the sum
void setAlpha(Object& obj, float alpha);
void setAlpha(const Objects& obj, float alpha);

// The rest act on the Image.
void SetRenderAlpha(Object& obj, float value);
void FadeTo(Object& obj, float startVal, float endVal, float time);  // in real time
void FadeTo(const Objects& obj, float startVal, float endVal, float time);
Object& SetSprite(Object& obj, const Sprite& spr, float ratio, bool visible);  // `ratio` pixels to the unit
Objects SetSprite(const Objects& obj, const Sprite& spr, float ratio, bool visible);
Object& ChangSprite(Object& obj, const Sprite& spr);
Sprite GetSprite(const Object& obj);
void SetPivot(Object& obj, const Object& targetObj);
void SetColor(Object& obj, Color targetColor);
Color GetColor(const Object& obj);
void SetFill(Object& obj, float fillValue);
void FillValue(Object& obj, float fillValue);  // the same
float GetFill(const Object& obj);

// ---- Objects (extension_objects.cpp)

void getMousePosition(Object& obj);                             // puts `obj` under the pointer
float getDistance(const Object& obj, const Object& targetObj);  // in x and y only
bool CheckHit(const Object& obj, const Object& targetObj, float maxX, float maxY);

Vec3 GetScale(const Object& obj);
Vec3 GetScale(const Objects& obj);  // the sum
void SetScale(Object& obj, float scaleValue);
void SetScale(Object& obj, float scaleValueX, float scaleValueY, float scaleValueZ);
void SetScale(Object& obj, const Object& targetObj);
void SetRotation(Object& obj, float rotValueX, float rotValueY, float rotValueZ);
void SetRotation(Object& obj, const Object& targetObj);

Vec3 GetPosition(const Object& obj);
void SetPosition(Object& obj, Vec3 Pos);
void SetPosition(Object& obj, float posX, float posY, float posZ);
void SetPosition(Object& obj, const Object& targetObj);
void SetPositionAndVisible(Object& obj, Object& targetObj, bool visible);  // and lets the target be dragged
void ObjectOffset(Object& obj, float x, float y);
Vec3 GetLocalPosition(const Object& obj);
void SetLocalPosition(Object& obj, Vec3 Pos);
void SetLocalPosition(Object& obj, float posX, float posY, float posZ);
void SetLocalPosition(Object& obj, const Object& targetObj);

// The children go into the first entries of the list; too short a list is a scene error.
void getObjectsFromGroup(Objects& obj, const Object& objGroup);
void getObjectsFromGroup(const Object& obj, Objects& objArr);
int Length(const Object& obj);      // of its row of children
bool NameCheck(const Object& obj);  // whether its name is a whole number

void Active(Object& obj, bool mode);
void Active(const Objects& obj, bool mode);  // skips the absent
void Play(Object& obj, const std::string& StateName, bool Visible);
void EnableAnimation(Object& obj, bool mode);
void EnableAnimation(const Objects& obj, bool mode);
void PlayRewardParticle(const Object& obj);

// ---- Data (extension_data.cpp). More values than the array holds are a scene error.

// Fills the first `maxN` entries, or all for 0, with 0 to maxN - 1 in a random order.
std::span<int> GenerateRandArray(std::span<int> ary, int maxN);
std::span<int> ShuffleArray(std::span<int> ary);

// Maps a value from one range to another, and goes on beyond their ends.
float SetRange(const Object& obj, float Value, float orgStartLimit, float orgEndLimit,
               float newStartLimit = 0, float newEndLimit = 1);

void BoolControl(std::span<bool> obj, bool mode);
std::span<bool> CheckLevels(std::span<bool> obj, std::string_view str);  // every character but '0' is true

}  // namespace tt::ExtensionMethods
