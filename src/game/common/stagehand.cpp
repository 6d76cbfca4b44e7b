/*
 * Raises actions set up as data: on creation for each visit that matches the store and the
 * previous scene, and after a frame for each cue whose objects have just met its condition.
 */
#include "game/common/stagehand.h"

#include <algorithm>

#include "engine/scene/world.h"
#include "engine/store/preferences.h"

namespace tt {
namespace {

bool isShowing(const Ref<Object>& object) {
    return object && object->isActive();
}

}  // namespace

// Every key must match; with no keys and no `from`, the visit always matches.
bool Stagehand::Visit::isThisOne() const {
    const auto isStored = [](const auto& key) { return preferences().getInt(key.first) == key.second; };
    return std::all_of(keys.begin(), keys.end(), isStored) &&
           (from.empty() || from == world().previousSceneName());
}

void Stagehand::onCreate() {
    for (const Visit& visit : visits) {
        if (visit.isThisOne()) visit.actions.raise();
    }
    // A cue with `gone` objects must first be seen unmet, so objects hidden from the start do not
    // set it off.
    for (Cue& cue : cues) cue.armed = cue.gone.empty();
}

void Stagehand::onAfterFrame() {
    for (Cue& cue : cues) {
        const bool due = std::all_of(cue.shown.begin(), cue.shown.end(), isShowing) &&
                         std::none_of(cue.gone.begin(), cue.gone.end(), isShowing);
        // Fires once, then rearms only after a frame in which the condition fails.
        if (!std::exchange(cue.armed, !due) || !due) continue;
        cue.delay > 0 ? start(actLater(&cue)) : cue.actions.raise();
    }
}

// Holds a pointer into `cues`, which must not be resized while a delay runs.
Routine Stagehand::actLater(const Cue* cue) {
    co_await seconds(cue->delay);
    cue->actions.raise();
}

}  // namespace tt
