/*
 * Maps the name of a component type to a function that attaches one to an object, so that scene
 * data can pick types by text.
 */
#pragma once

#include <map>
#include <string_view>

#include "engine/scene/object.h"

namespace tt {

// The component types that scenes may name.
class Registry {
public:
    using Attach = Component& (*)(Object&);
    using Types = std::map<std::string_view, Attach>;

    template <class T>
    void add(const char* name) {
        types_[name] = [](Object& object) -> Component& { return object.attach<T>(); };
    }

    const Types& types() const { return types_; }

private:
    // The keys are views, so a name passed to add must outlive the registry.
    Types types_;
};

}  // namespace tt
