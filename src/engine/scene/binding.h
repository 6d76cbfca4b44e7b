#pragma once

#include "engine/scene/schema.h"

namespace tt {

using Action = std::function<void(const Arguments&)>;

// Reads one action or a list of them, checking that each handler can take what the event `offers`.
std::vector<Action> readActions(const Field& field, const Arguments& offers);

// The actions that a scene ties to an event. The event's values go to handlers that take them.
template <class... Values>
class Binding {
public:
    void raise(Values... values) const {
        const Arguments arguments{Argument(static_cast<Carried<Values>>(values))...};
        for (const Action& action : actions_) action(arguments);
    }
    bool empty() const { return actions_.empty(); }

    friend void read(const Field& field, Binding& out) {
        out.actions_ = readActions(field, {Argument(Carried<Values>())...});
    }

private:
    std::vector<Action> actions_;
};

}  // namespace tt
