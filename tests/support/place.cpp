/*
 * Finds the objects that a place names and works out where a finger would touch them. Unless the
 * place holds an object or a point, each query searches the scene again, so a place can be made
 * before its object exists. best() chooses among the matches, and the press point, the area and
 * the reason for a failure all build on its choice.
 */
#include "support/place.h"

#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/path.h"
#include "engine/scene/world.h"
#include "engine/ui/controls.h"

namespace tt {
namespace {

using Found = std::vector<Object*>;

// Takes one step per call and adds whatever the whole path leads to. A name or "*" may branch into
// several children, while a step with "#" or "." leads to one object at most.
void follow(Object& from, std::string_view path, Found& found) {
    if (path.empty()) return found.push_back(&from);
    const auto [step, rest] = splitPath(path);
    if (step.starts_with('#') || step.starts_with('.')) {
        if (Object* next = followPath(from, step)) follow(*next, rest, found);
        return;
    }
    for (const auto& child : from.ownedChildren()) {
        if (step == "*" || step == child->name()) follow(*child, rest, found);
    }
}

// Goes on below a match as well, so nested objects of the same name are all found, the outer one
// first.
void search(const Object& under, std::string_view path, Found& found) {
    const auto [first, rest] = splitPath(path);
    for (const auto& child : under.ownedChildren()) {
        if (first.starts_with('@') ? first.substr(1) == child->tag() : first == child->name()) {
            follow(*child, rest, found);
        }
        search(*child, path, found);
    }
}

// Its collider, else its own picture, else all that is shown under it.
std::optional<Rect> extentOf(const Object& object) {
    if (const auto* collider = object.find<Collider>()) return stageRectOf(object, collider->localBounds());
    if (const auto* image = object.find<Image>()) return stageRectOf(object, image->touchRect());
    if (const auto* picture = object.find<SpriteRenderer>()) return stageRectOf(object, picture->bounds());

    std::optional<Rect> all;
    for (const auto& child : object.ownedChildren()) {
        const std::optional<Rect> one = child->isShown() ? extentOf(*child) : std::nullopt;
        // The first child's extent starts the box, so the stage's origin is not drawn into it.
        if (one) all = all.value_or(*one).including(one->min).including(one->max);
    }
    return all;
}

std::string pointName(Vec2 point) {
    return "(" + std::to_string(int(point.x)) + ", " + std::to_string(int(point.y)) + ")";
}

}  // namespace

// The path is kept for messages; matches() goes by the object.
Place::Place(const Object& object, CallSite site)
    : site(site), path_(object.path()), object_(const_cast<Object&>(object)) {}

Place Place::shifted(float x, float y) const {
    Place place = *this;
    place.shift_ += Vec2(x, y);
    return place;
}

// A point, or a path that matches nothing yet, comes back unpinned.
Place Place::pinned() const {
    Place place = *this;
    if (Object* object = best()) place.object_ = object;
    return place;
}

Found Place::matches() const {
    Found found;
    if (object_) {
        // An object that is gone gives no match, rather than falling back to another at the same
        // path.
        if (*object_) found.push_back(object_->orNull());
    } else if (path_.starts_with('/')) {
        follow(world().top(), std::string_view(path_).substr(1), found);
    } else if (!path_.empty()) {
        search(world().top(), path_, found);
    }
    return found;
}

Object* Place::best() const {
    const Found found = matches();
    Object* shown = nullptr;
    for (Object* object : found) {
        if (!object->isActive()) continue;
        // A lone active match is returned even if it cannot be pressed.
        if (found.size() == 1 || input().pressPoint(*object)) return object;
        if (!shown) shown = object;
    }
    // A hidden object is returned only when no match is active, which lets whyNotPressable() tell
    // "hidden" from "no such object".
    return shown || found.empty() ? shown : found.front();
}

bool Place::isShown() const {
    const Found found = matches();
    return std::any_of(found.begin(), found.end(), [](Object* object) { return object->isActive(); });
}

std::optional<Vec2> Place::pressPoint() const {
    const Object* object = best();
    // A hidden object ends up with point_, which is empty for a place made from a path or an
    // object, so the result is none.
    const auto point = object && object->isActive() ? input().pressPoint(*object) : point_;
    if (!point || !kWholeStage.contains(*point + shift_)) return std::nullopt;
    // The shift must not carry the finger onto a different target.
    if (object && input().targetAt(*point + shift_) != input().targetAt(*point)) return std::nullopt;
    return *point + shift_;
}

std::optional<Rect> Place::area() const {
    if (point_) return Rect::around(*point_ + shift_, {0, 0});
    const Object* object = best();
    if (!object || !object->isActive()) return std::nullopt;
    // An object without any extent counts as a single point at its position.
    const Rect area = extentOf(*object).value_or(Rect::around(stagePointOf(*object), {0, 0}));
    return Rect{area.min + shift_, area.max + shift_};
}

std::optional<Rect> Place::areaInSight() const {
    const std::optional<Rect> whole = area();
    if (!whole || !whole->overlaps(kWholeStage)) return std::nullopt;
    return whole->within(kWholeStage);
}

std::string Place::name() const {
    return point_ ? pointName(*point_) : "\"" + path_ + "\"";
}

std::string Place::whyNotPressable() const {
    const Object* object = best();
    if (!object && !point_) return "there is no such object";
    // Climbs to the nearest parent that is itself switched off, so the message names the cause and
    // not a child that merely lies under it.
    if (object && !object->isActive()) {
        while (object->isShown() && object->parent()) object = object->parent().orNull();
        return object->path() + " is hidden";
    }
    // By now there is a point or an active object, so area() has a value.
    const Vec2 middle = area()->centre();
    if (!kWholeStage.contains(middle)) return "it is off the stage, at " + pointName(middle);
    const Ref<Object> cover = input().targetAt(middle);
    return "a finger at " + pointName(middle) + " would press " + (cover ? cover->path() : "nothing");
}

}  // namespace tt
