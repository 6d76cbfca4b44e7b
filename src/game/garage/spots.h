#pragma once

#include "game/garage/steps.h"

// A spot is a dab of foam or water on the vehicle, with a sprite and a box collider.
namespace tt::garage {

inline void setSpotVisible(Ref<Object> spot, bool visible) {
    spot->get<SpriteRenderer>().setEnabled(visible);
}

inline void setSpotsVisible(Ref<Object> group, bool visible) {
    for (Ref<Object> spot : group->children()) setSpotVisible(spot, visible);
}

// Makes every spot of the group count again.
inline void armSpots(Ref<Object> group, bool visible) {
    setSpotsVisible(group, visible);
    for (Ref<Object> spot : group->children()) openCollider(spot);
}

// What flies from a tool at work is its child 0.
inline void playTrail(Ref<Object> tool) {
    tool->child(0)->get<ParticleSystem>().play();
}

}  // namespace tt::garage
