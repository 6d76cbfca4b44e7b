/*
 * Handles the press, drag and release of wash tools: one kind follows the pointer freely, the
 * other is held to a level rail. Both pick some of their behaviour by the object's name, so
 * renaming an object in a scene changes what it does. ToolDrag sets `isDone` itself, while
 * ToolDrag1 only reads it, as a lock.
 */
#include "game/garage/tool_drags.h"

#include "engine/input/input.h"
#include "game/common/tween_behaviours.h"
#include "game/garage/steps.h"

namespace tt {
namespace {

constexpr float kRailLeft = -5.64f, kRailRight = 3.75f, kRailHeight = 2;

template <class... Names>
bool isNamed(const Object& tool, Names... names) {
    return ((tool.name() == names) || ...);
}

bool isInUse(const Object& tool) {
    return tool.get<BoxCollider>().isLive();
}

}  // namespace

Ref<AudioSource> ToolDrag::sound() const {
    if (isNamed(object(), "sponge", "WaterTool")) return SoundManager::Instance->spraySound;
    if (isNamed(object(), "soapTool")) return SoundManager::Instance->SoapSound;
    // Any other tool is silent, which is why callers test the result first.
    return {};
}

void ToolDrag::onPress() {
    SoundManager::play(&SoundManager::PickSound);
    isDone = false;
    startPos = object().position();
    if (object().childCount() > 0) object().child(0)->show();
    if (sound()) sound()->play();
    if (auto* swell = object().find<ScaleHelper2>()) swell->disable();
}

void ToolDrag::onDrag() {
    isDone = false;
    // Keeps the tool's own z, so dragging never changes its depth.
    object().setPosition({input().pointerInWorld(), object().position().z});
}

void ToolDrag::onRelease() {
    isDone = true;
    if (sound()) sound()->stop();
    // A tool whose collider is closed is left alone, so this slide cannot compete with a move that
    // a finished step gave it.
    if (isNamed(object(), "soapTool", "WaterTool") && isInUse(object())) {
        garage::slide(object(), {2.33f, -2.18f});
    }
    if (isNamed(object(), "Broom", "wiper")) object().child(0)->hide();
}

void ToolDrag::onFrame() {
    if (object().position() == startPos) isDone = false;
}

void ToolDrag1::describe(Schema& schema) {
    FIELDS(isDone, spongeParticles);
}

void ToolDrag1::onPress() {
    if (spongeParticles) spongeParticles->play();
    SoundManager::Instance->spraySound->play();
}

void ToolDrag1::onDrag() {
    if (!isDone) {
        // A pointer at x 6 leaves the tool at 3.75; the pointer's height is ignored.
        const float x = glm::clamp(input().pointerInWorld().x, kRailLeft, kRailRight);
        TempPos = {x, kRailHeight, object().position().z};
        object().setPosition(TempPos);
    }
    if (spongeParticles) spongeParticles->object().setPosition(object().position());
}

void ToolDrag1::onRelease() {
    if (spongeParticles) spongeParticles->stop();
    SoundManager::Instance->spraySound->stop();
    if (isNamed(object(), "sponge") && isInUse(object())) garage::slide(object(), {kRailLeft, kRailHeight});
}

}  // namespace tt
