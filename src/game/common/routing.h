#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "engine/scene/world.h"

// Tables that hand touches and contacts to the scene controllers. A row reads as a sentence:
//
//     {in("Level6"), named("picker"), named("ExHand"), call<&Manager::ChangeTool>}
//
// Every row that matches runs, in the table's order, and is tested just before its turn.
namespace tt::routing {

struct Scenes {
    std::array<std::string_view, 4> names = {};

    bool includeActive() const {
        return names[0].empty() || std::find(names.begin(), names.end(), world().sceneName()) != names.end();
    }
};

inline constexpr Scenes anywhere;

template <class... Names>
constexpr Scenes in(Names... names) {
    return {{names...}};
}

// What is left empty does not matter.
struct Who {
    std::string_view name = {};
    std::string_view tag = {};
    bool sameName = false;  // as the row's own object

    constexpr Who andTagged(std::string_view wanted) const { return {name, wanted, sameName}; }
    constexpr Who ofSameName() const { return {name, tag, true}; }
    bool is(const Object& object) const {
        return (name.empty() || object.name() == name) && (tag.empty() || object.tag() == tag);
    }
};

inline constexpr Who anything;

constexpr Who named(std::string_view name) {
    return {name};
}
constexpr Who tagged(std::string_view tag) {
    return {{}, tag};
}

// For a touch, `other` is absent.
using Effect = void (*)(Ref<Object> own, Ref<Object> other);

struct TouchRow {
    Scenes scenes;
    Who own;
    Effect effect;
};

struct ContactRow {
    Scenes scenes;
    Who own;
    Who other;
    Effect effect;
};

void route(std::span<const TouchRow> rows, Ref<Object> own);
void route(std::span<const ContactRow> rows, Ref<Object> own, Ref<Object> other);

template <class Controller, class... Parameters>
void callOnInstance(void (Controller::*handler)(Parameters...), Ref<Object> first, Ref<Object> second) {
    Controller& controller = *Controller::Instance;
    if constexpr (sizeof...(Parameters) == 0) (controller.*handler)();
    if constexpr (sizeof...(Parameters) == 1) (controller.*handler)(first);
    if constexpr (sizeof...(Parameters) == 2) (controller.*handler)(first, second);
}

// Calls a handler on its controller's Instance with as many of (own, other) as it takes.
template <auto Handler>
void call(Ref<Object> own, Ref<Object> other) {
    callOnInstance(Handler, own, other);
}

// The same for a handler that takes only the other object.
template <auto Handler>
void callWithOther(Ref<Object>, Ref<Object> other) {
    callOnInstance(Handler, other, {});
}

template <Effect... Effects>
void inOrder(Ref<Object> own, Ref<Object> other) {
    (Effects(own, other), ...);
}

}  // namespace tt::routing
