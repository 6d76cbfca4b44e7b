/*
 * Works out what a finger at a stage point would press and, in reverse, where an object can be
 * pressed. targetAt() takes the front image that stops fingers and answers with its control; only
 * where no image is in the way does it look at colliders. pressableRect() gives an object's area
 * without asking what covers it, so pressPoint() tries points in it against targetAt(), and
 * targets() gathers the objects that pass.
 */
#include <algorithm>

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/canvas.h"
#include "engine/ui/controls.h"
#include "engine/ui/group.h"

namespace tt {
namespace {

constexpr Rect kStage{{0, 0}, kStageSize};

std::vector<int> placeInTree(const Object& object) {
    std::vector<int> place = object.parent() ? placeInTree(*object.parent()) : std::vector<int>();
    place.push_back(object.siblingIndex());
    return place;
}

bool isDrawnLater(const Object& one, const Object& other) {
    if (one.drawOrder() != other.drawOrder()) return one.drawOrder() > other.drawOrder();
    // Paths compare element by element, so {0, 2, 1} beats {0, 2}: a child counts as drawn after
    // its parent, and a later sibling after everything within an earlier one.
    return placeInTree(one) > placeInTree(other);
}

bool isInFront(const Object& one, const Object& other) {
    const Canvas *first = canvasOf(one), *second = canvasOf(other);
    // On one canvas, or with none for either, the objects decide. Otherwise a canvas beats an
    // object without one, and two canvases are compared by their own objects.
    if (first == second) return isDrawnLater(one, other);
    return first && (!second || isDrawnLater(first->object(), second->object()));
}

// Whether every group around the object has the flag set.
bool groupsAllow(const Object& object, bool Group::*flag) {
    for (const Object* outer = &object; outer; outer = outer->parent().orNull()) {
        const Group* group = outer->find<Group>();
        if (!group || !group->isEnabled()) continue;
        if (!(group->*flag)) return false;
        // Reached only after the group's own flag has passed, so it shuts out the groups further
        // out but not itself.
        if (group->ignoreParentGroups) break;
    }
    return true;
}

// The part of a rectangle on the stage that the veils around the object leave in sight.
Rect unveiled(const Object& object, Rect rect) {
    // Starts at the parent: a veil does not clip its own object.
    for (Ref<Object> outer = object.parent(); outer; outer = outer->parent()) {
        for (const auto& component : outer->components()) {
            const auto* veil = dynamic_cast<const Veil*>(component.get());
            if (!veil || !veil->isEnabled()) continue;
            if (veil->hidesChildren()) return {};
            // Areas that do not meet give a rectangle with max below min, which isEmpty() reports
            // and further clips cannot undo.
            if (const auto clip = veil->veilClip()) rect = rect.within(stageRectOf(*outer, *clip));
        }
    }
    return rect.within(kStage);
}

// Where on the stage an image stops a finger; empty if nowhere.
Rect stoppingRect(const Image& image) {
    if (!image.raycastTarget || !groupsAllow(image.object(), &Group::blocksPointer)) return {};
    return unveiled(image.object(), stageRectOf(image.object(), image.touchRect()));
}

// The control that gets the presses on an image, if it is listening.
Ref<Object> controlOf(const Image& image) {
    for (Ref<Object> outer = image.object(); outer; outer = outer->parent()) {
        const Control* control = outer->find<Control>();
        if (!control) continue;
        const bool listens =
            control->isLive() && control->interactable && groupsAllow(*outer, &Group::interactable);
        // The nearest control decides. If it does not listen, the press is lost rather than passed
        // to a control further out.
        return listens ? outer : Ref<Object>();
    }
    return {};
}

bool takesFinger(const Collider& collider) {
    return collider.touchable && collider.isLive() && groupsAllow(collider.object(), &Group::blocksPointer);
}

}  // namespace

Ref<Object> Input::targetAt(Vec2 stagePoint) const {
    if (!kStage.contains(stagePoint)) return {};

    const Image* image = nullptr;
    for (const Image* candidate : images_) {
        const Rect rect = stoppingRect(*candidate);
        // contains() includes the edges, so without isEmpty() an empty rectangle at 0, 0 would
        // still catch a finger there.
        if (rect.isEmpty() || !rect.contains(stagePoint)) continue;
        if (!image || isInFront(candidate->object(), image->object())) image = candidate;
    }
    // An image without a listening control still covers the colliders behind it.
    if (image) return controlOf(*image);

    Ref<Object> topmost;
    for (const Collider* collider : physics().colliders()) {
        if (!takesFinger(*collider)) continue;
        if (!collider->contains(viewOf(collider->object()).stageToWorld(stagePoint))) continue;
        if (!topmost || isInFront(collider->object(), *topmost)) topmost = collider->object();
    }
    return topmost;
}

std::optional<Rect> Input::pressableRect(const Object& object) const {
    if (!object.isActive()) return std::nullopt;
    if (object.find<Control>()) {
        // Its own image if it has one that counts, or else the first under it.
        const auto serves = [&](const Image* image) {
            return image->raycastTarget && image->object().isWithin(object) &&
                   controlOf(*image).orNull() == &object && !stoppingRect(*image).isEmpty();
        };
        // This image comes from the object and not from images_, which holds only live ones, so
        // isLive() is asked here.
        if (const Image* own = object.find<Image>(); own && own->isLive() && serves(own))
            return stoppingRect(*own);
        const auto image = std::find_if(images_.begin(), images_.end(), serves);
        return image == images_.end() ? std::nullopt : std::optional(stoppingRect(**image));
    }
    for (const auto& component : object.components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        if (!collider || !takesFinger(*collider)) continue;
        const Rect rect = stageRectOf(object, collider->localBounds()).within(kStage);
        if (!rect.isEmpty()) return rect;
    }
    return std::nullopt;
}

std::optional<Vec2> Input::pressPoint(const Object& object) const {
    const auto rect = pressableRect(object);
    if (!rect) return std::nullopt;
    // The middle comes first, then points 0.3 of the size away. In a rectangle from x 200 to 300
    // they are 250, 220 and 280.
    for (const float y : {0.0f, -0.3f, 0.3f}) {
        for (const float x : {0.0f, -0.3f, 0.3f}) {
            const Vec2 point = glm::round(rect->centre() + rect->size() * Vec2(x, y));
            if (targetAt(point).orNull() == &object) return point;
        }
    }
    return std::nullopt;
}

std::vector<Input::Target> Input::targets() const {
    std::vector<Target> all;
    const auto consider = [&](Ref<Object> object) {
        // Several images can lead to one control, which is listed once.
        if (!object || std::any_of(all.begin(), all.end(), [&](auto& t) { return t.object == object; }))
            return;
        if (pressPoint(*object)) all.push_back({object, *pressableRect(*object)});
    };
    for (const Image* image : images_) {
        if (image->raycastTarget) consider(controlOf(*image));
    }
    for (const Collider* collider : physics().colliders()) {
        if (collider->touchable) consider(collider->object());
    }
    return all;
}

}  // namespace tt
