/*
 * Hands out the generation counters by which a Ref notices that its target is gone, and words the
 * errors for absent targets and bad indices.
 */
#include "engine/scene/ref.h"

#include <deque>

#include "engine/core/log.h"

namespace tt {
namespace {

struct Slots {
    std::deque<std::uint32_t> generations;  // a deque never moves its entries
    std::vector<std::uint32_t*> unused;
};

Slots& slots() {
    static Slots all;
    return all;
}

std::string nameOf(const char* field, const char* otherwise) {
    return field ? "field " + std::string(field) : otherwise;
}

}  // namespace

Referable::Referable() {
    Slots& all = slots();
    // A new slot is made only when none is free; a reused one keeps its count, so it does not
    // match Refs to its last owner.
    if (all.unused.empty()) all.unused.push_back(&all.generations.emplace_back(0));
    generation_ = all.unused.back();
    all.unused.pop_back();
}

Referable::~Referable() {
    // A Ref made at count 0 now finds 1 and tests as absent; the slot itself stays, so the Ref can
    // still read it.
    ++*generation_;
    slots().unused.push_back(generation_);
}

void failAbsent(const char* field) {
    throw SceneError(nameOf(field, "an object") + " is absent");
}

void failIndex(const char* field, int index, int size) {
    throw SceneError(nameOf(field, "a list") + " has " + std::to_string(size) + " entries, so no entry " +
                     std::to_string(index));
}

void logBadStoredIndex(const char* field, int index) {
    debugLog("The stored number " + std::to_string(index) + " is outside " + nameOf(field, "its list") +
             "; using entry 0");
}

}  // namespace tt
