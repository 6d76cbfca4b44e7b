/*
 * Acts on an object's Group for touch and group alpha, and on its Image for looks. Calls on a list
 * go through its entries one by one, without testing for absent ones. Functions that go through
 * groupOf add a missing Group, while getAlpha and setAlpha expect it, so on an object without one,
 * EnableDrag or VisibleObj has to come first.
 */
#include "engine/ui/group.h"
#include "engine/ui/image.h"
#include "game/common/extension_methods.h"

namespace tt::ExtensionMethods {
namespace {

Group& groupOf(Object& obj) {
    Group* group = obj.find<Group>();
    return group ? *group : obj.add<Group>();
}

void setGroupVisible(Object& obj, bool visible) {
    // Only the alpha and the response to touch change; the object itself stays shown or hidden as
    // it was.
    groupOf(obj).alpha = visible ? 1 : 0;
    EnableDrag(obj, visible);
}

}  // namespace

void HAdHideAndSetDefaultPos(Object& obj) {
    HAdHideAndSetPos(obj, {-370, -180});
}

void HAdHideAndSetPos(Object& obj, Vec2 pos) {
    obj.setLocalPosition({pos, obj.localPosition().z});
    obj.hide();
}

void EnableDrag(Object& obj, bool mode) {
    Group& group = groupOf(obj);
    group.interactable = group.blocksPointer = mode;
}

void EnableDrag(const Objects& obj, bool mode) {
    for (const Ref<Object>& each : obj) EnableDrag(*each, mode);
}

void VisibleObj(Object& obj, bool mode) {
    setGroupVisible(obj, mode);
    // Only this form sets ignoreParentGroups; the list form leaves it as it is.
    groupOf(obj).ignoreParentGroups = mode;
}

void VisibleObj(const Objects& obj, bool mode) {
    for (const Ref<Object>& each : obj) setGroupVisible(*each, mode);
}

float getAlpha(const Object& obj) {
    return obj.get<Group>().alpha;
}

float getAlpha(const Objects& obj) {
    float sum = 0;
    // The sum can pass 1: three groups at 0.5 give 1.5. An empty list gives 0, the same as a list
    // of fully transparent groups.
    for (const Ref<Object>& each : obj) sum += getAlpha(*each);
    return sum;
}

void setAlpha(Object& obj, float alpha) {
    obj.get<Group>().alpha = alpha;
}

void setAlpha(const Objects& obj, float alpha) {
    for (const Ref<Object>& each : obj) setAlpha(*each, alpha);
}

void SetRenderAlpha(Object& obj, float value) {
    obj.get<Image>().setDrawAlpha(value);
}

void FadeTo(Object& obj, float startVal, float endVal, float time) {
    obj.show();
    // The starting alpha has to be in place before the fade begins. Nothing hides the object
    // afterwards, so after a fade to 0 it is invisible but still shown.
    SetRenderAlpha(obj, startVal);
    obj.get<Image>().crossFadeAlpha(endVal, time);
}

void FadeTo(const Objects& obj, float startVal, float endVal, float time) {
    for (const Ref<Object>& each : obj) FadeTo(*each, startVal, endVal, time);
}

Object& SetSprite(Object& obj, const Sprite& spr, float ratio, bool visible) {
    Image& image = obj.get<Image>();
    image.sprite = spr;
    // A sprite of 2 by 1 units at a ratio of 100 becomes 200 by 100 pixels.
    image.size = spr.bounds().size() * ratio;
    obj.setShown(visible);
    return obj;
}

Objects SetSprite(const Objects& obj, const Sprite& spr, float ratio, bool visible) {
    for (const Ref<Object>& each : obj) SetSprite(*each, spr, ratio, visible);
    return obj;
}

Object& ChangSprite(Object& obj, const Sprite& spr) {
    // Passing isShown() keeps the object's visibility, which SetSprite would otherwise change.
    return SetSprite(obj, spr, kPixelsPerUnit, obj.isShown());
}

Sprite GetSprite(const Object& obj) {
    return obj.get<Image>().sprite;
}

void SetPivot(Object& obj, const Object& targetObj) {
    obj.get<Image>().pivot = targetObj.get<Image>().pivot;
}

void SetColor(Object& obj, Color targetColor) {
    obj.get<Image>().color = targetColor;
}

Color GetColor(const Object& obj) {
    return obj.get<Image>().color;
}

void SetFill(Object& obj, float fillValue) {
    obj.get<Image>().fill = fillValue;
}

void FillValue(Object& obj, float fillValue) {
    SetFill(obj, fillValue);
}

float GetFill(const Object& obj) {
    return obj.get<Image>().fill;
}

}  // namespace tt::ExtensionMethods
