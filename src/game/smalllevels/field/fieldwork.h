#pragma once

#include "engine/scene/object.h"

// What a field machine does to the things that it meets. These are effects of Drag's contact rows.
namespace tt::fieldwork {

void swallow(Ref<Object> machine, Ref<Object> thing);
void flatten(Ref<Object> machine, Ref<Object> thing);
void gather(Ref<Object> machine, Ref<Object> thing);
void cutWeed(Ref<Object> machine, Ref<Object> weed);
void breakClod(Ref<Object> machine, Ref<Object> clod);
void rouseFirstSwarm(Ref<Object> machine, Ref<Object> nest);
void rouseSecondSwarm(Ref<Object> machine, Ref<Object> nest);
void driveOffLastSwarm(Ref<Object> machine, Ref<Object> nest);

}  // namespace tt::fieldwork
