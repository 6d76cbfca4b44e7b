#pragma once

#include <array>
#include <initializer_list>
#include <map>
#include <optional>
#include <utility>

#include "engine/scene/object.h"
#include "engine/scene/value.h"

namespace tt {

class SceneBuilder;

// A value in a scene's data, with all that is needed to read it and to say where it is wrong.
// A type becomes usable as a field by an overload of `read`, or by a `describe(Schema&)` of its own.
class Field {
public:
    Field(const Value& value, SceneBuilder& builder, Object& owner, const Field* outer = nullptr)
        : value_(value), builder_(builder), owner_(owner), outer_(outer) {}

    const Value& value() const { return value_; }
    Object& owner() const { return owner_; }
    SceneBuilder& builder() const { return builder_; }
    bool is(Value::Kind kind) const { return value_.kind == kind; }
    Field item(const Value& value) const { return {value, builder_, owner_, this}; }

    float number() const;
    const std::string& text() const;
    const std::vector<Value>& items(Value::Kind kind) const;
    Object& object() const;          // the one that the path names
    Objects childrenOfPath() const;  // for "sacks/*"

    // For enums: `out = field.choice<Side>({{"left", Side::Left}, ...})`.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        for (const auto& [name, meaning] : choices) {
            if (name == text()) return meaning;
        }
        fail("\"" + text() + "\" is not one of the choices");
    }

    [[noreturn]] void fail(const std::string& problem) const;

private:
    std::string trail() const;

    const Value& value_;
    SceneBuilder& builder_;
    Object& owner_;
    const Field* outer_;
};

// An object that a scene describes under `templates`, for World::create.
struct Template {
    std::shared_ptr<const Value> source;
    explicit operator bool() const { return source != nullptr; }
};

void read(const Field& field, bool& out);
void read(const Field& field, int& out);
void read(const Field& field, float& out);
void read(const Field& field, std::string& out);
void read(const Field& field, Vec2& out);   // [x, y], or one number for both
void read(const Field& field, Vec3& out);   // [x, y] leaves z as it is; one number sets all three
void read(const Field& field, Color& out);  // "#rrggbb", "#rrggbbaa" or [r, g, b, a]
void read(const Field& field, Template& out);

template <class T>
void read(const Field& field, Ref<T>& out) {
    if (field.is(Value::Kind::Nothing)) return;
    Object& object = field.object();
    if constexpr (std::is_same_v<T, Object>) {
        out = object;
    } else {
        out = object.find<T>();
        if (!out) field.fail(object.path() + " lacks the component that this field refers to");
    }
}

template <class T>
void read(const Field& field, std::optional<T>& out) {
    read(field, out.emplace());
}

template <class T>
void read(const Field& field, std::vector<T>& out) {
    out.clear();
    for (const Value& item : field.items(Value::Kind::List)) read(field.item(item), out.emplace_back());
}

template <class T>
void read(const Field& field, std::map<std::string, T, std::less<>>& out) {
    for (const Value& item : field.items(Value::Kind::Record)) read(field.item(item), out[item.key]);
}

template <class T>
void read(const Field& field, List<T>& out) {
    std::vector<T> entries;
    read(field, entries);
    out = std::move(entries);
}

// In a list of references, or in place of it, "sacks/*" stands for all the children of "sacks".
template <class T>
void read(const Field& field, List<Ref<T>>& out) {
    const auto addEntry = [&](const Field& entry) {
        if (!entry.value().text.ends_with("/*")) {
            Ref<T> one;
            read(entry, one);
            return out.add(one);
        }
        for (Ref<Object> child : entry.childrenOfPath()) {
            if constexpr (std::is_same_v<T, Object>) {
                out.add(child);
            } else {
                out.add(child->get<T>());
            }
        }
    };
    out = {};
    if (field.is(Value::Kind::Text)) return addEntry(field);
    for (const Value& item : field.items(Value::Kind::List)) addEntry(field.item(item));
}

}  // namespace tt
