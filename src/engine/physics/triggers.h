#pragma once

#include <optional>
#include <vector>

#include "engine/physics/meeting.h"

namespace tt {

// Finds the triggers that overlap other colliders, and tells both objects: first of every exit, then of
// each pair's enter, if it is new, and its stay.
class Triggers {
public:
    void step(const std::vector<Collider*>& colliders);

private:
    struct Candidate {
        Collider* collider;
        Rect bounds;
        std::optional<bool> listens = {};  // looked up when first needed

        bool isListening();
    };

    void findMeetings(const std::vector<Collider*>& colliders);
    bool meet(Candidate& a, Candidate& b);

    std::vector<Candidate> candidates_;
    std::vector<Meeting> now_, before_;  // sorted
    Outline first_, second_;
};

}  // namespace tt
