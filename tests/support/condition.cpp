/*
 * Builds conditions that ask about the place or scene afresh at each check. The lambdas hold
 * copies of their arguments, so a condition may outlive the temporaries it was made from.
 */
#include "support/condition.h"

#include "engine/scene/world.h"

namespace tt {

Condition shown(const Place& place) {
    return {[=] { return place.isShown(); }, place.name() + " is shown", place.site};
}

Condition gone(const Place& place) {
    return {[=] { return !place.isShown(); }, place.name() + " is gone", place.site};
}

Condition pressable(const Place& place) {
    return {[=] { return place.pressPoint().has_value(); }, place.name() + " can be pressed", place.site};
}

Condition sceneIs(const std::string& scene, CallSite site) {
    return {[=] { return inScene(scene); }, "the scene is \"" + scene + "\"", site};
}

}  // namespace tt
