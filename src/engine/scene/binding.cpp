/*
 * Turns the actions written in a scene into functions to run when an event is raised. Names, keys
 * and arguments are checked while reading, so a mistake is reported at its field and not when the
 * event comes. A plain text is a call; otherwise the keys call, show, hide, store and load are
 * tried in that order, and the first one present decides which others are allowed.
 */
#include "engine/scene/binding.h"

#include <algorithm>

#include "engine/scene/scene_builder.h"
#include "engine/scene/world.h"
#include "engine/store/preferences.h"

namespace tt {
namespace {

using Kind = Value::Kind;

// Without this, a misspelt key or a second action would be silently ignored: `call` together with
// `load` fails at `load`.
void allowOnly(const Field& action, std::initializer_list<std::string_view> keys) {
    for (const Value& item : action.value().items) {
        if (std::find(keys.begin(), keys.end(), item.key) == keys.end()) {
            action.item(item).fail("does not belong in this action");
        }
    }
}

std::optional<Field> part(const Field& action, std::string_view key) {
    const Value* value = action.value().find(key);
    // A key set to null counts as left out.
    if (!value || value->kind == Kind::Nothing) return std::nullopt;
    return action.item(*value);
}

// Reads `with`: one value, or a list of them for a handler of several parameters.
Arguments fixedArguments(const Field& with, Arguments blanks) {
    if (blanks.empty()) with.fail("the handler takes no argument");
    // A handler with one parameter takes `with` itself, not a list of one.
    if (blanks.size() > 1 && with.items(Kind::List).size() != blanks.size())
        with.fail("has the wrong length");
    for (std::size_t i = 0; i < blanks.size(); ++i) {
        const Field given = blanks.size() == 1 ? with : with.item(with.value().items[i]);
        if (given.is(Kind::Flag)) {
            // A flag is stored as a float whatever kind the blank had; whether the handler takes
            // that is settled by accepts() in readCall().
            blanks[i] = static_cast<float>(given.value().number);
        } else {
            // The blank already holds the parameter's type, and that picks which read() is called.
            std::visit([&](auto& blank) { read(given, blank); }, blanks[i]);
        }
    }
    return blanks;
}

Action readCall(const Field& action, const Field& call, const Arguments& offers) {
    const std::string& name = call.text();
    const auto dot = name.find('.');
    if (dot == std::string::npos) call.fail("should be like \"Manager.Home\"");

    const auto on = part(action, "on");
    Ref<Component> target =
        call.builder().componentFor(call, name.substr(0, dot), on ? &on->object() : nullptr);
    Handler handler;
    try {
        handler = handlerOf(*target, name.substr(dot + 1));
    } catch (const SceneError& error) {
        // Failing again through `call` ties the message to the place in the scene that named the
        // handler.
        call.fail(error.what());
    }

    std::optional<Arguments> fixed;
    if (const auto with = part(action, "with")) fixed = fixedArguments(*with, handler.parameters);
    if (const auto scene = part(action, "scene")) {
        // A scene name becomes the only argument and replaces whatever `with` gave.
        fixed = Arguments{call.builder().sceneNamed(*scene)};
    }
    if (!handler.accepts(fixed.value_or(offers)))
        call.fail(name + " needs other arguments than it gets here");

    // The target is tested at each raise, as it may be gone by then. Fixed arguments win over the
    // event's own.
    return [target, handler, fixed](const Arguments& offered) {
        if (target) target->guarded([&] { handler.invoke(fixed ? *fixed : offered); });
    };
}

Action readAction(const Field& action, const Arguments& offers) {
    if (action.is(Kind::Text)) return readCall(action, action, offers);
    if (const auto call = part(action, "call")) {
        allowOnly(action, {"call", "on", "with", "scene"});
        return readCall(action, *call, offers);
    }
    for (const bool shown : {true, false}) {
        const char* key = shown ? "show" : "hide";
        if (const auto path = part(action, key)) {
            allowOnly(action, {key});
            Objects objects;
            // The paths are resolved now, so the action keeps to these objects and skips those
            // that no longer exist.
            read(*path, objects);
            return [objects, shown](const Arguments&) {
                for (Ref<Object> object : objects) {
                    if (object) object->setShown(shown);
                }
            };
        }
    }
    if (const auto key = part(action, "store")) {
        allowOnly(action, {"store", "value"});
        const auto given = part(action, "value");
        if (!given) action.fail("needs a value to store");
        int value = 0;
        read(*given, value);
        return [name = key->text(), value](const Arguments&) { preferences().setInt(name, value); };
    }
    if (const auto scene = part(action, "load")) {
        allowOnly(action, {"load"});
        return [name = action.builder().sceneNamed(*scene)](const Arguments&) { world().load(name); };
    }
    action.fail("should be an action: call, show, hide, store or load");
}

}  // namespace

std::vector<Action> readActions(const Field& field, const Arguments& offers) {
    if (!field.is(Kind::List)) return {readAction(field, offers)};
    std::vector<Action> actions;
    for (const Value& item : field.value().items) {
        // Nested lists are flattened in order: [a, [b, c]] gives a, b, c, and an empty list gives
        // no actions.
        for (Action& action : readActions(field.item(item), offers)) actions.push_back(std::move(action));
    }
    return actions;
}

}  // namespace tt
