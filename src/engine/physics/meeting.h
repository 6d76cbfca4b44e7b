#pragma once

#include <utility>

#include "engine/physics/collider.h"

namespace tt {

// Two colliders in contact. It is over, without a word, as soon as either is switched off or hidden.
class Meeting {
public:
    Meeting(Collider& a, Collider& b)
        : older_(a.turn() < b.turn() ? a : b),
          newer_(a.turn() < b.turn() ? b : a),
          turns_(older_->turn(), newer_->turn()) {}

    // Tells the object whose collider has been on for longer, then the other.
    void tell(void (Behaviour::*call)(Ref<Object>)) const {
        for (const auto& sides : {std::pair(older_, newer_), std::pair(newer_, older_)}) {
            if (!lasts()) return;
            const Ref<Object> other = sides.second->object();
            sides.first->object().tell([&](Behaviour& behaviour) { (behaviour.*call)(other); });
        }
    }

    bool operator<(const Meeting& other) const { return turns_ < other.turns_; }
    bool operator==(const Meeting& other) const { return turns_ == other.turns_; }

private:
    bool lasts() const { return older_ && newer_ && turns_ == std::pair(older_->turn(), newer_->turn()); }

    Ref<Collider> older_, newer_;
    std::pair<std::uint64_t, std::uint64_t> turns_;
};

}  // namespace tt
