#pragma once

#include <concepts>
#include <functional>

#include "support/place.h"

namespace tt {

// Something to wait for: one of those below, or any lambda that gives a bool.
struct Condition {
    template <std::predicate Test>
    Condition(Test test, std::string description = "the condition holds", CallSite site = {})
        : holds(std::move(test)), description(std::move(description)), site(site) {}

    std::function<bool()> holds;
    std::string description;
    CallSite site;
};

Condition shown(const Place& place);  // it and all its parents
Condition gone(const Place& place);   // hidden or destroyed
Condition pressable(const Place& place);
Condition sceneIs(const std::string& scene, CallSite site = {});

}  // namespace tt
