/*
 * Finds the pairs of colliders that meet with at least one trigger among them, and tells their
 * objects. The meetings of this step are compared with those of the last: the ended ones are told
 * first, then each present one gets an enter if it is new, and a stay in any case.
 */
#include "engine/physics/triggers.h"

#include <algorithm>

namespace tt {

void Triggers::step(const std::vector<Collider*>& colliders) {
    std::swap(now_, before_);
    findMeetings(colliders);

    const auto among = [](const std::vector<Meeting>& meetings, const Meeting& meeting) {
        // Works only because findMeetings leaves both lists sorted by the same order.
        return std::binary_search(meetings.begin(), meetings.end(), meeting);
    };
    for (const Meeting& meeting : before_) {
        if (!among(now_, meeting)) meeting.tell(&Behaviour::onTriggerExit);
    }
    for (const Meeting& meeting : now_) {
        if (!among(before_, meeting)) meeting.tell(&Behaviour::onTriggerEnter);
        meeting.tell(&Behaviour::onTriggerStay);
    }
}

// Sweeps from left to right, so that only neighbours are compared.
void Triggers::findMeetings(const std::vector<Collider*>& colliders) {
    candidates_.clear();
    for (Collider* collider : colliders) candidates_.push_back({collider, collider->bounds()});
    std::sort(candidates_.begin(), candidates_.end(),
              [](const Candidate& a, const Candidate& b) { return a.bounds.min.x < b.bounds.min.x; });

    now_.clear();
    for (auto a = candidates_.begin(); a != candidates_.end(); ++a) {
        // Later candidates start no further left, so the first one beyond the right edge ends the
        // search: an area from 0 to 2 stops at one that starts at 3.
        for (auto b = a + 1; b != candidates_.end() && b->bounds.min.x <= a->bounds.max.x; ++b) {
            if (a->bounds.overlaps(b->bounds) && meet(*a, *b)) now_.emplace_back(*a->collider, *b->collider);
        }
    }
    std::sort(now_.begin(), now_.end());
}

bool Triggers::meet(Candidate& a, Candidate& b) {
    const Collider &one = *a.collider, &other = *b.collider;
    if (!one.isTrigger && !other.isTrigger) return false;
    if (&one.object() == &other.object() || (one.group != 0 && one.group == other.group)) return false;
    // If neither object listens, the costly tracing is spared.
    if (!a.isListening() && !b.isListening()) return false;
    if (!one.reachesDepth(other.object().position().z) || !other.reachesDepth(one.object().position().z)) {
        return false;
    }
    // Each outline needs detail only where the other collider is.
    one.trace(one.object().worldMatrix(), b.bounds, first_);
    other.trace(other.object().worldMatrix(), a.bounds, second_);
    return first_.overlaps(second_);
}

bool Triggers::Candidate::isListening() {
    if (!listens) {
        // Set before the call because each behaviour adds to it; the answer then serves all pairs
        // of this candidate.
        listens = false;
        collider->object().tell([&](const Behaviour& behaviour) { *listens |= behaviour.hearsContacts(); });
    }
    return *listens;
}

}  // namespace tt
