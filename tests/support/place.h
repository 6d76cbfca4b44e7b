#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "support/failure.h"

namespace tt {

// Where a test points. Any of:
//   "Next", "truck/bed", "truck/#2"   a name anywhere in the scene, then steps down from it
//   "/Canvas/Next"                    steps from the top
//   "sacks/*"                         any child
//   "@nail4"                          any object with that tag
//   an Object                         that very one
//   {640, 360}                        a point of the stage, from its top left
// Where several objects match, one that can be pressed is preferred, then one that is shown.
class Place {
public:
    Place(const char* path, CallSite site = {}) : Place(std::string(path), site) {}
    Place(std::string path, CallSite site = {}) : site(site), path_(std::move(path)) {}
    Place(const Object& object, CallSite site = {});
    Place(Vec2 point, CallSite site = {}) : site(site), point_(point) {}
    Place(double x, double y, CallSite site = {}) : Place(Vec2(x, y), site) {}

    // The same place, with the finger so many stage pixels to the right and down.
    Place shifted(float x, float y) const;

    // The object that matches best now, and no other from here on.
    Place pinned() const;

    std::vector<Object*> matches() const;
    Object* best() const;  // null if nothing matches
    bool isShown() const;

    // Where a finger would press it; none while it is hidden, off the stage or covered.
    std::optional<Vec2> pressPoint() const;
    // What it covers in stage pixels, pressable or not; none while it is hidden.
    std::optional<Rect> area() const;
    // As much of that as is on the stage; none if none is.
    std::optional<Rect> areaInSight() const;

    std::string name() const;
    std::string whyNotPressable() const;

    CallSite site;

private:
    std::string path_;
    std::optional<Ref<Object>> object_;
    std::optional<Vec2> point_;
    Vec2 shift_{0};
};

inline constexpr Rect kWholeStage{{0, 0}, {kStageWidth - 1, kStageHeight - 1}};

}  // namespace tt
