/*
 * Finds handlers and fills fields through the one describe method of a component. With a wanted
 * name the Schema keeps the matching handler; with a record it reads fields and marks them in
 * `taken_`, from which rejectUnknownFields finds what no one asked for.
 */
#include "engine/scene/schema.h"

namespace tt {
namespace {

std::optional<Handler> findHandler(Component& component, std::string_view name) {
    Schema schema(name);
    // Offered before describe, so a handler of the same name in the component replaces these.
    schema.handler("enable", &component, &Component::enable);
    schema.handler("disable", &component, &Component::disable);
    component.describe(schema);
    return schema.found();
}

}  // namespace

bool Handler::accepts(const Arguments& arguments) const {
    if (arguments.size() < parameters.size()) return false;
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        // Compares which alternative each variant holds, not the values: a float never stands in
        // for a string.
        if (arguments[i].index() != parameters[i].index()) return false;
    }
    return true;
}

void Handler::call(const Arguments& arguments) const {
    if (!accepts(arguments)) throw SceneError("a handler was called with the wrong arguments");
    invoke(arguments);
}

Handler handlerOf(Component& component, std::string_view name) {
    if (auto handler = findHandler(component, name)) return *handler;
    throw SceneError(std::string(component.typeName()) + " has no handler " + std::string(name));
}

void callHandlers(Object& object, std::string_view name, const Arguments& arguments) {
    // By index and with the size read anew, since a handler may attach components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (auto handler = findHandler(component, name)) component.guarded([&] { handler->call(arguments); });
    }
}

Schema::Schema(const Field& record) : record_(&record), taken_(record.items(Value::Kind::Record).size()) {}

const Value* Schema::take(std::string_view name) {
    const Value* value = record_->value().find(name);
    if (!value) return nullptr;
    // The value lies inside the record's own items, so its distance from the first is its index in
    // `taken_`.
    taken_[static_cast<std::size_t>(value - record_->value().items.data())] = true;
    // A null field is marked as known but not read, so the target keeps its default.
    return value->kind == Value::Kind::Nothing ? nullptr : value;
}

void Schema::rejectUnknownFields() const {
    for (std::size_t i = 0; i < taken_.size(); ++i) {
        if (!taken_[i]) record_->item(record_->value().items[i]).fail("there is no such field");
    }
}

}  // namespace tt
